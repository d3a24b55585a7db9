# Reads the suite's version and release date from the newest entry of debian/changelog:
#   pultino (1.0.0) bookworm; urgency=medium
#   ...
#    -- Name <address>  Sun, 13 Dec 2026 03:30:00 +0000
# Sets PULTINO_VERSION (1.0.0), PULTINO_RELEASE_DATE (2026-12-13, for AppStream) and
# PULTINO_RELEASE_MONTH ("Dezember 2026", for the manual pages). A changelog that does not read so
# stops the configuration.
set(pultino_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pultino_changelog})
file(STRINGS ${pultino_changelog} pultino_changelog_head LIMIT_COUNT 1)
if(NOT pultino_changelog_head MATCHES "^pultino \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
  message(FATAL_ERROR "debian/changelog: the first line names no version x.y.z: ${pultino_changelog_head}")
endif()
set(PULTINO_VERSION ${CMAKE_MATCH_1})
# The first trailer line belongs to the newest entry.
file(STRINGS ${pultino_changelog} pultino_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT pultino_changelog_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: the newest entry's trailer names no date: ${pultino_changelog_trailer}")
endif()
set(pultino_day ${CMAKE_MATCH_1})
set(pultino_month_abbr ${CMAKE_MATCH_2})
set(pultino_year ${CMAKE_MATCH_3})
set(pultino_month_abbrs Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND pultino_month_abbrs ${pultino_month_abbr} pultino_month_index)
if(pultino_month_index LESS 0)
  message(FATAL_ERROR "debian/changelog: no month ${pultino_month_abbr} in ${pultino_changelog_trailer}")
endif()
set(pultino_month_names Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
list(GET pultino_month_names ${pultino_month_index} pultino_month_name)
math(EXPR pultino_month "${pultino_month_index} + 1")
string(LENGTH "${pultino_day}" pultino_day_length)
if(pultino_day_length EQUAL 1)
  set(pultino_day 0${pultino_day})
endif()
if(pultino_month LESS 10)
  set(pultino_month 0${pultino_month})
endif()
set(PULTINO_RELEASE_DATE ${pultino_year}-${pultino_month}-${pultino_day})
set(PULTINO_RELEASE_MONTH "${pultino_month_name} ${pultino_year}")
