# Settings and helpers shared by all program folders.

# What every target of the suite is compiled with: warnings on, Qt's stricter APIs (every connection
# names its receiver), and the sanitizers when asked. Targets get it through pultino_core, which links
# it publicly, through the helpers below, or by linking it themselves (the build and test tools);
# nothing is set for the whole tree.
add_library(pultino_settings INTERFACE)
target_compile_definitions(pultino_settings INTERFACE QT_NO_CONTEXTLESS_CONNECT QT_NO_KEYWORDS QT_NO_FOREACH)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(pultino_settings INTERFACE -Wall -Wextra -Wpedantic)
endif()
if(PULTINO_SANITIZE)
  target_compile_options(pultino_settings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(pultino_settings INTERFACE -fsanitize=address,undefined)
endif()
# For the fuzzer's build: every library gets libFuzzer's coverage hooks; only the fuzz target links
# libFuzzer's main (Ziehen/CMakeLists.txt).
if(PULTINO_FUZZ)
  target_compile_options(pultino_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()

# pultino_core_only(TARGET) — TARGET is window-free: its sources may include Qt Core only, which the test
# core_only_includes checks (cmake/check_core_only.cmake).
function(pultino_core_only target)
  set_property(GLOBAL APPEND PROPERTY PULTINO_CORE_ONLY_TARGETS ${target})
endfunction()

# The samples of the files a teacher can replace: copied into the build tree's configuration folder
# (where the programs of the build tree find them) and installed into the configuration folder.
# Packaged with /etc as that folder, each is a conffile: a teacher's edits survive upgrades.
set(PULTINO_BEISPIEL_UNTERORDNER xdg/pultino)
set(PULTINO_BEISPIEL_ORDNER ${CMAKE_BINARY_DIR}/etc/${PULTINO_BEISPIEL_UNTERORDNER})
add_custom_target(pultino_beispiele ALL)

# pultino_beispieldatei(FILE) — examples/FILE as a sample; every program depends on the samples.
function(pultino_beispieldatei file)
  set(quelle ${PROJECT_SOURCE_DIR}/examples/${file})
  add_custom_command(OUTPUT ${PULTINO_BEISPIEL_ORDNER}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${quelle} ${PULTINO_BEISPIEL_ORDNER}/${file}
    DEPENDS ${quelle} VERBATIM)
  string(MAKE_C_IDENTIFIER ${file} ziel)
  add_custom_target(beispiel_${ziel} DEPENDS ${PULTINO_BEISPIEL_ORDNER}/${file})
  add_dependencies(pultino_beispiele beispiel_${ziel})
  install(FILES ${quelle} DESTINATION ${CMAKE_INSTALL_SYSCONFDIR}/${PULTINO_BEISPIEL_UNTERORDNER})
endfunction()

# All programs of the suite, without tests or tools: `cmake --build build --target programs`.
add_custom_target(programs)

# pultino_program(NAME SOURCES...) — a GUI program in build/bin, linked to the platform layer.
function(pultino_program name)
  qt_add_executable(${name} WIN32 ${ARGN})
  target_link_libraries(${name} PRIVATE pultino_widgets pultino_settings)
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${PULTINO_INSTALL_LIBEXECDIR})
  add_dependencies(programs ${name})
  add_dependencies(${name} pultino_beispiele)
endfunction()

# pultino_rules_test(NAME SOURCE LIBS...) — a window-free test.
function(pultino_rules_test name source)
  qt_add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test pultino_settings ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "rules" TIMEOUT 120)
endfunction()

# pultino_window_test(NAME SOURCE LIBS...) — a test of real widgets on the offscreen platform.
function(pultino_window_test name source)
  qt_add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets pultino_settings ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "window" TIMEOUT 180
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_SCALE_FACTOR=1")
endfunction()

# pultino_offscreen_screen(TEST WIDTH HEIGHT [SCALE]) — runs a window test on an offscreen screen of
# WIDTH × HEIGHT pixels (the offscreen platform's own is 800 × 600) at the given scale (1 if none).
function(pultino_offscreen_screen test width height)
  set(scale 1)
  if(ARGC GREATER 3)
    set(scale ${ARGV3})
  endif()
  set(screen ${CMAKE_BINARY_DIR}/tests/screen_${width}x${height}.json)
  file(WRITE ${screen} "{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height} } ] }\n")
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen};QT_QPA_PLATFORMTHEME=;QT_SCALE_FACTOR=${scale}")
endfunction()

# pultino_exercise(NAME [TYPING] [RULES sources...] [RESOURCES files...]) — an exercise in the folder
# NAME: its rules (<folder>_rules.h/.cpp and further rule sources, a library on Qt Core), its window
# (<folder>_window.h/.cpp, a library on the widgets), main.cpp, pictures in resources/ (reached as
# :/<folder>/...) and its tests in tests/. A TYPING exercise stands on the guided input window of
# guided_input/: its rules on the course, its window on that window.
function(pultino_exercise name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TYPING" "" "RULES;RESOURCES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "pultino_exercise(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  string(TOLOWER ${name} folder)
  if(arg_TYPING)
    set(rules_base guided_input_rules)
    set(window_base guided_input_window)
  else()
    set(rules_base pultino_core)
    set(window_base pultino_widgets)
  endif()
  add_library(${folder}_rules STATIC ${folder}_rules.h ${folder}_rules.cpp ${arg_RULES})
  target_include_directories(${folder}_rules PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}_rules PUBLIC ${rules_base})
  pultino_core_only(${folder}_rules)

  add_library(${folder}_window STATIC ${folder}_window.h ${folder}_window.cpp)
  target_link_libraries(${folder}_window PUBLIC ${folder}_rules ${window_base})
  if(arg_RESOURCES)
    # Linked as objects, so programs and tests that use the window get the pictures too.
    qt_add_resources(${folder}_window ${folder}_resources PREFIX /${folder} BASE resources FILES ${arg_RESOURCES})
  endif()

  pultino_program(${name} main.cpp)
  # main keeps the learner's results (fortschritt/), through the module it loads with the first one.
  target_link_libraries(${name} PRIVATE ${folder}_window fortschritt_anschluss)
  add_dependencies(${name} pultino_ergebnisablage)
  set_property(GLOBAL APPEND PROPERTY PULTINO_DECLARED_EXERCISES ${name})

  if(BUILD_TESTING)
    add_subdirectory(tests)
  endif()
endfunction()

# Fails the configuration unless every exercise of programme.txt declared itself with
# pultino_exercise, and nothing else did.
function(pultino_check_exercises)
  get_property(declared GLOBAL PROPERTY PULTINO_DECLARED_EXERCISES)
  foreach(name IN LISTS PULTINO_UEBUNGEN)
    if(NOT name IN_LIST declared)
      message(FATAL_ERROR "programme.txt lists the exercise ${name}, but ${name}/CMakeLists.txt declares none "
                          "with pultino_exercise(${name} ...)")
    endif()
  endforeach()
  foreach(name IN LISTS declared)
    if(NOT name IN_LIST PULTINO_UEBUNGEN)
      message(FATAL_ERROR "pultino_exercise(${name}) is not an exercise of programme.txt")
    endif()
  endforeach()
endfunction()
