#!/usr/bin/env bash
# Ziehen with word lists it cannot use: a first word that is too short beside the program, a UTF-16 file
# as the user's own list, a UTF-8 file with a Windows-1252 byte as the system's list, a Windows-1252 file
# with a word in UTF-8 as the user's list, no list anywhere, a file far too large. Each time the box
# titled "Maus" appears instead of the exercise window and names the full path of the file it read (or
# every place it looked), as a screen reader gets the box's text over the accessibility bus; after
# Return the program ends with status 1 (an exit, not a
# signal). Needs dbus-daemon and at-spi2-core besides Xvfb and xdotool.

source "$E2E_LIB"
# A private session bus for this test alone, ended with it.
e2e_own_bus "${BASH_SOURCE[0]}" "$@"
e2e_start_x

e2e_start_a11y

# Prints the accessible names of every object of every program on the bus, up to a few levels deep:
# the window titles and, for a message box, its text.
a11y_names() {
  local dest=$1 path=$2 depth=$3 child
  dbus-send --bus="$E2E_A11Y_BUS" --print-reply=literal --dest="$dest" "$path" \
    org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name 2>/dev/null
  [ "$depth" -gt 0 ] || return 0
  dbus-send --bus="$E2E_A11Y_BUS" --print-reply --dest="$dest" "$path" org.a11y.atspi.Accessible.GetChildren 2>/dev/null |
    awk '/string "/ { split($0, a, "\""); name = a[2] } /object path "/ { split($0, a, "\""); print name, a[2] }' |
    while read -r child_dest child; do a11y_names "$child_dest" "$child" $((depth - 1)); done
}

# Whether the texts on the accessibility bus hold every given text. Puts those texts into texts and
# a given text they lack into missing.
holds_texts() {
  local wanted
  texts=$(a11y_names org.a11y.atspi.Registry /org/a11y/atspi/accessible/root 4)
  missing=
  for wanted in "$@"; do grep -qF -- "$wanted" <<<"$texts" || missing=$wanted; done
  [ -z "$missing" ]
}

# The user's and the system's configuration folders lie in the test's own folder, so a list installed
# on this machine never counts.
export XDG_CONFIG_HOME=$E2E_TMP/config XDG_CONFIG_DIRS=$E2E_TMP/xdg1:$E2E_TMP/xdg2
user_list=$XDG_CONFIG_HOME/pultino/Woerter.dat
system_list=$E2E_TMP/xdg2/pultino/Woerter.dat

run_case() {
  local name=$1 dir=$E2E_TMP/$1 box
  shift
  mkdir -p "$dir"
  cp "$E2E_BIN/Ziehen" "$dir/"
  rm -rf "$XDG_CONFIG_HOME" "$E2E_TMP/xdg1" "$E2E_TMP/xdg2"
  mkdir -p "$(dirname "$user_list")" "$(dirname "$system_list")"
  case $name in
    short) printf '5\r\n100\r\n3\r\n7\r\nHaus\r\nFenster\r\n' >"$dir/Woerter.dat" ;;
    user-utf16) printf '\xff\xfe5\x00\r\x00\n\x00' >"$user_list" ;;
    system-mixed) printf '5\r\n100\r\n3\r\n7\r\nSch\xc3\xbcler\r\nGr\xfcnkohl\r\n' >"$system_list" ;;
    user-utf8-word) printf '1\r\n100\r\n2\r\n2\r\nSch\xfcler\r\nGr\xfcnkohl\r\nM\xc3\xa4dchen\r\n' >"$user_list" ;;
    missing) ;;
    huge) head -c $((17 * 1024 * 1024)) /dev/zero | tr '\0' 'x' >"$dir/Woerter.dat" ;;
  esac
  e2e_start "$dir/Ziehen" "$dir"
  local pid=$E2E_LAST_PID
  box=$(e2e_wait_window Maus 15 "$pid") || e2e_fail "$name: no box titled Maus"
  ! e2e_wait_window Maustraining 0 "$pid" >/dev/null ||
    e2e_fail "$name: the exercise window showed although the word file failed"
  e2e_wait_until 30 holds_texts "$@" ||
    e2e_fail "$name: the box does not say '$missing'; the accessible texts were:"$'\n'"$texts"
  import -window "$box" "$E2E_TMP/$name.png"
  # The box holds a few lines of text: the file, the line and the reason.
  local dark
  dark=$(convert "$E2E_TMP/$name.png" -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:)
  [ "$dark" -gt 300 ] || e2e_fail "$name: the box shows hardly any text ($dark dark pixels)"
  e2e_keys "$box" Return
  e2e_wait_exit "$pid" 10 || e2e_fail "$name: Ziehen did not end after the box"
  [ "$E2E_STATUS" -eq 1 ] || e2e_fail "$name: Ziehen ended with status $E2E_STATUS, not 1"
}

run_case short "Datei: $E2E_TMP/short/Woerter.dat" "Zeile 5: Das Wort „Haus“"
run_case user-utf16 "Datei: $user_list" "Zeile 1: Die Datei ist in UTF-16 gespeichert"
run_case system-mixed "Datei: $system_list" "Zeile 6: Die Datei ist in UTF-8 geschrieben" "Byte 0xFC"
run_case user-utf8-word "Datei: $user_list" "Zeile 7: Diese Zeile sieht nach UTF-8 in einer Windows-1252-Datei (ANSI) aus" \
  "als „UTF-8“ speichern"
run_case missing "$E2E_TMP/missing/Woerter.dat" "$user_list" "$E2E_TMP/xdg1/pultino/Woerter.dat" "$system_list"
run_case huge "Datei: $E2E_TMP/huge/Woerter.dat" "höchstens 4194304 Bytes"
echo "PASS: each unusable word list brought the Maus box naming its full path, and status 1"
