# Reads programme.txt, the table of the suite's programs and fonts (see its head for the columns).
# Sets PULTINO_PROGRAMME (every program, the launcher first), PULTINO_UEBUNGEN (the exercises, in
# the order of their tiles), PULTINO_SCHRIFTPAKETE (the font packages), and for each program NAME the
# variables PULTINO_<NAME>_SYMBOL, _MENUNAME, _KOMMENTAR, _FENSTERTITEL and, for an exercise, _KACHEL
# (its tile's fields: title, left, top, start label left, heading, description, description height).
set(PULTINO_PROGRAMMTABELLE ${CMAKE_CURRENT_LIST_DIR}/../programme.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PULTINO_PROGRAMMTABELLE})
file(STRINGS ${PULTINO_PROGRAMMTABELLE} pultino_tabellenzeilen ENCODING UTF-8 REGEX "^[a-z]+\\|")
set(PULTINO_PROGRAMME)
set(PULTINO_UEBUNGEN)
set(PULTINO_SCHRIFTPAKETE)
foreach(zeile IN LISTS pultino_tabellenzeilen)
  if(zeile MATCHES "[;\\[\\]]")
    message(FATAL_ERROR "programme.txt: a line holds ';', '[' or ']': ${zeile}")
  endif()
  string(REPLACE "|" ";" spalten "${zeile}")
  list(LENGTH spalten anzahl)
  list(GET spalten 0 art)
  if(art STREQUAL "programm" AND anzahl EQUAL 13)
    list(GET spalten 1 name)
    list(APPEND PULTINO_PROGRAMME ${name})
    list(GET spalten 2 PULTINO_${name}_SYMBOL)
    list(GET spalten 3 PULTINO_${name}_MENUNAME)
    list(GET spalten 4 PULTINO_${name}_KOMMENTAR)
    list(GET spalten 5 PULTINO_${name}_FENSTERTITEL)
    list(SUBLIST spalten 6 7 PULTINO_${name}_KACHEL)
    list(GET spalten 6 kacheltitel)
    if(NOT kacheltitel STREQUAL "")
      list(APPEND PULTINO_UEBUNGEN ${name})
    endif()
  elseif(art STREQUAL "schrift" AND anzahl EQUAL 3)
    list(GET spalten 1 paket)
    list(APPEND PULTINO_SCHRIFTPAKETE ${paket})
  else()
    message(FATAL_ERROR "programme.txt: not a line of 13 programm or 3 schrift fields: ${zeile}")
  endif()
endforeach()
list(LENGTH PULTINO_UEBUNGEN pultino_uebungsanzahl)
if(NOT "Pultino" IN_LIST PULTINO_PROGRAMME OR pultino_uebungsanzahl EQUAL 0)
  message(FATAL_ERROR "programme.txt: the launcher Pultino and at least one exercise must be listed")
endif()

# Turns a text into a C++ UTF-16 literal.
function(pultino_cxx_text out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "u\"${text}\"" PARENT_SCOPE)
endfunction()

# Writes the header uebungsfenster.h into the folder OUTPUT_DIR: every exercise of the table with its
# window's layout (<folder>::kFensterGroesse) and, where its window <folder>::<NAME>Fenster needs nothing
# to be built, a function that builds it. The window test and the screenshot tool go through it, so a new
# exercise of the table is in both without naming it there.
function(pultino_write_exercise_windows output_dir)
  set(kopf "// Made by cmake/Programme.cmake from programme.txt: the exercises' windows.\n#pragma once\n\n")
  set(eintraege "")
  foreach(programm IN LISTS PULTINO_UEBUNGEN)
    string(TOLOWER ${programm} folder)
    string(APPEND kopf "#include <${folder}_window.h>\n")
    string(APPEND eintraege "    {\"${programm}\", ${folder}::kFensterGroesse, bauer<${folder}::${programm}Fenster>(),
     bauerMitAufgaben<${folder}::${programm}Fenster>()},\n")
  endforeach()
  string(APPEND kopf [=[

#include <guided_input/guided_input_rules.h>
#include <pultino/widgets/screen_fit.h>

#include <QList>
#include <QWidget>
#include <memory>
#include <type_traits>

namespace programme {

using Bauen = std::unique_ptr<QWidget> (*)();

// How a window is built that needs nothing from outside; none for a window that does (the caller knows
// what it needs).
template <class Fenster>
constexpr Bauen bauer()
{
    if constexpr (std::is_default_constructible_v<Fenster>)
        return []() -> std::unique_ptr<QWidget> { return std::make_unique<Fenster>(); };
    else
        return nullptr;
}

using BauenMitAufgaben = std::unique_ptr<QWidget> (*)(QList<guided_input::Aufgabe>);

// How a typing exercise's window is built from the items it is to pose; none for any other window.
template <class Fenster>
constexpr BauenMitAufgaben bauerMitAufgaben()
{
    if constexpr (std::is_constructible_v<Fenster, QList<guided_input::Aufgabe>>)
        return [](QList<guided_input::Aufgabe> aufgaben) -> std::unique_ptr<QWidget> {
            return std::make_unique<Fenster>(std::move(aufgaben));
        };
    else
        return nullptr;
}

struct Uebungsfenster {
    const char* programm;
    pultino::WindowLayout groesse;
    Bauen bauen;
    BauenMitAufgaben mitAufgaben;
};

// In the order of the table.
inline const Uebungsfenster kUebungsfenster[] = {
]=] "${eintraege}" [=[};

} // namespace programme
]=])
  file(CONFIGURE OUTPUT ${output_dir}/uebungsfenster.h CONTENT "${kopf}" @ONLY)
endfunction()
