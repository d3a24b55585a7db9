#!/usr/bin/env bash
# Ziehen with word files it cannot use: a first word that is too short, a missing file, a file far too
# large. Each time the box titled "Maus" appears instead of the exercise window, and after Return the
# program ends with status 1 (an exit, not a signal).
source "$E2E_LIB"
e2e_start_x

run_case() {
  local name=$1 dir=$E2E_TMP/$1 box
  mkdir -p "$dir"
  cp "$E2E_BIN/Ziehen" "$dir/"
  case $name in
    short) printf '5\r\n100\r\n3\r\n7\r\nHaus\r\nFenster\r\n' >"$dir/Woerter.dat" ;;
    missing) ;;
    huge) head -c $((17 * 1024 * 1024)) /dev/zero | tr '\0' 'x' >"$dir/Woerter.dat" ;;
  esac
  e2e_start "$dir/Ziehen" "$dir"
  local pid=$E2E_LAST_PID
  box=$(e2e_wait_window Maus 15 "$pid") || e2e_fail "$name: no box titled Maus"
  ! e2e_wait_window Maustraining 0 "$pid" >/dev/null ||
    e2e_fail "$name: the exercise window showed although the word file failed"
  import -window "$box" "$E2E_TMP/$name.png"
  # The box holds a few lines of text: the file, the line and the reason.
  local dark
  dark=$(convert "$E2E_TMP/$name.png" -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:)
  [ "$dark" -gt 300 ] || e2e_fail "$name: the box shows hardly any text ($dark dark pixels)"
  e2e_keys "$box" Return
  e2e_wait_exit "$pid" 10 || e2e_fail "$name: Ziehen did not end after the box"
  [ "$E2E_STATUS" -eq 1 ] || e2e_fail "$name: Ziehen ended with status $E2E_STATUS, not 1"
}

run_case short
run_case missing
run_case huge
echo "PASS: each unusable word file brought the Maus box and status 1"
