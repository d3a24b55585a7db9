# Helpers for tests that start the built programs in a real X server (Xvfb) and drive them with real
# pointer and key events (xdotool, XTEST). Source this file; it needs E2E_BIN (the build/bin folder)
# and E2E_TOOLS (the folder with wm_delete).
set -u

E2E_PIDS=()

e2e_fail() {
  echo "FAIL: $*" >&2
  # What the programs printed, for finding out why.
  local log
  for log in "${E2E_TMP:-/nonexistent}"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  # Wait for the X server to be gone: a dying server removes its socket on the way out, and would take
  # the socket of the next test's server with it if that one has already taken the same display.
  if [ -n "${E2E_XVFB_PID:-}" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
  return 0
}

# Starts Xvfb on a display it picks itself (free, even with other X servers starting at the same time)
# and exports DISPLAY. Programs run at scale 1 with the xcb platform.
e2e_start_x() {
  E2E_TMP=$(mktemp -d)
  trap e2e_cleanup EXIT
  # -noreset: a server that resets when its last client (the readiness check) leaves refuses the next
  # client for a moment.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -dpi 96 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  local i n
  for i in $(seq 1 400); do
    n=$(head -n 1 "$E2E_TMP/display" 2>/dev/null)
    if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
      export DISPLAY=":$n"
      export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_QPA_PLATFORMTHEME= QT_ACCESSIBILITY=0
      unset QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
      return 0
    fi
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  cat "$E2E_TMP/xvfb.log" >&2
  e2e_fail "Xvfb did not start"
}

# Starts a program in the background; its pid is in E2E_LAST_PID. Extra arguments: the working folder.
e2e_start() {
  local program=$1 folder=${2:-$PWD}
  (cd "$folder" && exec "$program") >"$E2E_TMP/$(basename "$program").$RANDOM.log" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# Prints the id of a visible window whose title is exactly TITLE, waiting up to SECONDS (default 10).
# With a pid as third argument, only windows of that process count.
e2e_wait_window() {
  local title=$1 seconds=${2:-10} pid=${3:-} deadline ids id
  deadline=$(( $(date +%s%N) + seconds * 1000000000 ))
  while :; do
    if [ -n "$pid" ]; then
      ids=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${title}\$" 2>/dev/null)
    else
      ids=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null)
    fi
    for id in $ids; do echo "$id"; return 0; done
    # Looks at least once, even with no time to wait.
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Counts the visible windows titled exactly TITLE.
e2e_count_windows() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# Waits until a program started with e2e_start has ended and puts its exit status into E2E_STATUS
# (128 + n for a signal); fails after SECONDS (default 10). Call it directly, not inside $(...).
e2e_wait_exit() {
  local pid=$1 seconds=${2:-10} i
  E2E_STATUS=
  for i in $(seq 1 $((seconds * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      E2E_STATUS=$?
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# A real click (XTEST) at pixel X,Y of a window's client area.
e2e_click() {
  local win=$1 x=$2 y=$3 button=${4:-1}
  xdotool mousemove --window "$win" "$x" "$y" click "$button"
}

# Gives a window the keyboard focus and types keys into it with real key events.
e2e_keys() {
  local win=$1; shift
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  xdotool key --delay 30 "$@"
}

e2e_type() {
  local win=$1 text=$2
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  xdotool type --delay 30 "$text"
}

# Closes a window as a window manager does.
e2e_close() {
  "$E2E_TOOLS/wm_delete" "$1"
}

# Writes a screenshot of the whole screen to FILE (PNG).
e2e_screenshot() {
  import -window root "$1"
}
