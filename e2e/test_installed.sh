#!/usr/bin/env bash
# A newcomer's path through the installed suite, run from the Debian package's own files: the package
# unpacked into a fresh root, the system-wide configuration taken from its etc/xdg; the word-list
# checker on the path finds the list Ziehen will read; the `pultino` command started through its link
# from an unrelated folder; a real click on each start label of programme.txt opens that exercise from the
# package's folder; each exercise closed as a window manager closes it ends with status 0, and so does
# the launcher. Every process below the launcher is collected by a subreaper (e2e-tools/reaper), so the
# exercises' statuses can be read although the launcher starts them detached.
source "$E2E_LIB"
e2e_start_x

deb=$(ls "${E2E_DEB_DIR:?}"/pultino_*.deb 2>/dev/null | head -n 1)
[ -f "$deb" ] || e2e_fail "no package in $E2E_DEB_DIR (packaging/build-deb.sh builds it)"
root=$E2E_TMP/root
dpkg-deb -x "$deb" "$root" || e2e_fail "dpkg-deb -x $deb failed"
prefix=$root/usr
libexec=$prefix/lib/pultino
# As on an installed system: no list of the user's own, the package's list as the system-wide one.
export XDG_CONFIG_HOME=$E2E_TMP/config XDG_CONFIG_DIRS=$root/etc/xdg
export PATH="$prefix/bin:$PATH"

# The checker on the path names and passes the list that Ziehen will read.
pruefen=$(command -v pultino-woerter-pruefen) || e2e_fail "pultino-woerter-pruefen is not on the path"
[ "$pruefen" = "$prefix/bin/pultino-woerter-pruefen" ] || e2e_fail "pultino-woerter-pruefen found at $pruefen"
(cd /tmp && pultino-woerter-pruefen) >"$E2E_TMP/pruefen.log" 2>&1 ||
  e2e_fail "pultino-woerter-pruefen refused the package's list (status $?)"
grep -qF "$root/etc/xdg/pultino/Woerter.dat" "$E2E_TMP/pruefen.log" ||
  e2e_fail "pultino-woerter-pruefen does not name $root/etc/xdg/pultino/Woerter.dat"
# The checker of every teacher's file passes the package's four samples and names each.
(cd /tmp && pultino-pruefen) >"$E2E_TMP/pruefen-alle.log" 2>&1 ||
  e2e_fail "pultino-pruefen refused the package's files (status $?)"$'\n'"$(cat "$E2E_TMP/pruefen-alle.log")"
for file in Woerter.dat Texlauf.txt Zeichora.txt Normelo.txt; do
  grep -qF "Datei: $root/etc/xdg/pultino/$file  (" "$E2E_TMP/pruefen-alle.log" ||
    e2e_fail "pultino-pruefen does not name $root/etc/xdg/pultino/$file"
done

# The results command on the path reads the (here still missing) results file and prints the header.
export XDG_DATA_HOME=$E2E_TMP/data
ergebnisse=$(command -v pultino-ergebnisse) || e2e_fail "pultino-ergebnisse is not on the path"
[ "$ergebnisse" = "$prefix/bin/pultino-ergebnisse" ] || e2e_fail "pultino-ergebnisse found at $ergebnisse"
(cd /tmp && pultino-ergebnisse --csv) | head -n 1 | grep -q '^Datum;Programm;Aufgabe;' ||
  e2e_fail "pultino-ergebnisse --csv did not print the header"

# Started from a folder that has nothing to do with the suite, through the link on the path.
elsewhere=$E2E_TMP/irgendwo
mkdir -p "$elsewhere"
e2e_start_reaped pultino "$elsewhere"
reaper=$E2E_LAST_PID statuses=$E2E_STATUSES

# Prints the status of PID as the reaper wrote it; false while it has not ended.
status_of() {
  local line
  line=$(grep -m1 "^$1 " "$statuses" 2>/dev/null) && echo "${line#* }"
}
parent_of() { awk '/^PPid:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

title="ZERBO-Übungsprogramme - Auswahl"
win=$(e2e_wait_window "$title" 10) || e2e_fail "the launcher window did not appear"
launcher=$(xdotool getwindowpid "$win")
[ "$launcher" = "$E2E_PROGRAM_PID" ] || e2e_fail "the launcher window belongs to pid $launcher, not to the started program"
[ "$(readlink "/proc/$launcher/exe")" = "$libexec/Pultino" ] || e2e_fail "the launcher runs from $(readlink "/proc/$launcher/exe")"

# The client area is 558 pixels high; the menu bar lies above it.
eval "$(xdotool getwindowgeometry --shell "$win")"
menu=$((HEIGHT - 558))
[ "$menu" -gt 0 ] || e2e_fail "no room for the menu bar: window height $HEIGHT"
px() { echo $((($1 + 7) / 15)); } # twips to pixels, rounded

# Tile: frame left and top, start label left (twips), the program and its window's title, from
# programme.txt. Each start label lies 3360 twips down its frame and is 1335 x 255 twips.
mapfile -t tiles < <(awk -F'|' '$1 == "programm" && $7 != "" { print $8, $9, $10, $2, $6 }' \
  "$(dirname "$E2E_LIB")/../programme.txt")
[ ${#tiles[@]} -gt 0 ] || e2e_fail "programme.txt lists no tile"
opened=()
for tile in "${tiles[@]}"; do
  read -r left top label program name <<<"$tile"
  # The exercises open in the middle of the screen, over the launcher; a learner brings it back first.
  xdotool windowraise "$win"
  e2e_click "$win" $(($(px "$left") + $(px "$label") + $(px 1335) / 2)) \
    $((menu + $(px "$top") + $(px 3360) + $(px 255) / 2))
  exercise=$(e2e_wait_window "$name" 10) || e2e_fail "no window '$name' after a click on the start label of $program"
  pid=$(xdotool getwindowpid "$exercise")
  [ -n "$pid" ] || e2e_fail "the window '$name' names no process"
  E2E_PIDS+=("$pid")
  [ "$(readlink "/proc/$pid/exe")" = "$libexec/$program" ] ||
    e2e_fail "$program runs from $(readlink "/proc/$pid/exe"), not from the installed folder"
  # Detached from the launcher, it is left to the reaper, which will see how it ends.
  [ "$(parent_of "$pid")" = "$reaper" ] || e2e_fail "$program (pid $pid) is not collected by the reaper"
  opened+=("$exercise $pid $program")
done
kill -0 "$launcher" 2>/dev/null || e2e_fail "the launcher ended while starting the exercises"

for entry in "${opened[@]}"; do
  read -r exercise pid program <<<"$entry"
  e2e_close "$exercise"
  status=$(e2e_wait_until 10 status_of "$pid") || e2e_fail "$program did not end within 10 s of being closed"
  [ "$status" -eq 0 ] || e2e_fail "$program ended with status $status"
done
kill -0 "$launcher" 2>/dev/null || e2e_fail "the launcher ended with the exercises"

e2e_close "$win"
status=$(e2e_wait_until 10 status_of "$launcher") || e2e_fail "the launcher did not end within 10 s of being closed"
[ "$status" -eq 0 ] || e2e_fail "the launcher ended with status $status"
e2e_wait_exit "$reaper" 10 || e2e_fail "a process started by the launcher is still running"
# No process of the suite, nor one it left behind, ended with anything but 0.
awk '$1 != "started" && $2 != 0 { bad = 1; print "pid " $1 " ended with status " $2 } END { exit bad }' \
  "$statuses" >&2 || e2e_fail "a process under the launcher failed"
echo "PASS: $(basename "$deb") unpacked, its word list checked, started as pultino from another folder, ${#tiles[@]} exercises opened and closed, all with status 0"
