# Helpers for tests that start the built programs in a real X server (Xvfb) and drive them with real
# pointer and key events (xdotool, XTEST), or in a Wayland compositor (weston) running inside that X
# server. Source this file; it needs E2E_BIN (the build/bin folder) and E2E_TOOLS (the folder with
# wm_delete). Waits poll for a condition until a deadline; processes are ended by their id only.
set -u

E2E_PIDS=()

# Runs the calling test again on a private session bus of its own, ended with it, unless it already
# runs on one: call it right after sourcing this file, as  e2e_own_bus "${BASH_SOURCE[0]}" "$@".
e2e_own_bus() {
  [ -z "${E2E_EIGENER_BUS:-}" ] || return 0
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session (package dbus-daemon) is missing" >&2; exit 1; }
  E2E_EIGENER_BUS=1 exec dbus-run-session -- bash "$@"
}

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
  if [ -n "${E2E_WESTON_PID:-}" ]; then
    kill "$E2E_WESTON_PID" 2>/dev/null
    wait "$E2E_WESTON_PID" 2>/dev/null
  fi
  # Wait for the X server to be gone: a dying server removes its socket on the way out, and would take
  # the socket of the next test's server with it if that one has already taken the same display.
  if [ -n "${E2E_XVFB_PID:-}" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
  return 0
}

# Nanoseconds on the system clock; deadlines are counted in it.
e2e_now() { date +%s%N; }

# Runs COMMAND... until it succeeds, for at most SECONDS (whole seconds); true as soon as it has
# succeeded, false at the deadline. It is tried at least once, even with no time to wait.
e2e_wait_until() {
  local seconds=$1 deadline
  shift
  deadline=$(( $(e2e_now) + seconds * 1000000000 ))
  while :; do
    "$@" && return 0
    [ "$(e2e_now)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb on a display it picks itself (free, even with other X servers starting at the same time)
# and exports DISPLAY. Programs run at scale 1 with the xcb platform. The screen is 1280 x 1024 pixels, or
# E2E_SCREEN (WIDTHxHEIGHTxDEPTH).
e2e_start_x() {
  E2E_TMP=$(mktemp -d)
  trap e2e_cleanup EXIT
  # The user's and the system's configuration folders are the test's own: a word list of this machine
  # never counts. A test may point them elsewhere after this.
  export XDG_CONFIG_HOME=$E2E_TMP/config XDG_CONFIG_DIRS=$E2E_TMP/xdg
  # The results the exercises keep go into the test's own data folder, never the user's.
  export XDG_DATA_HOME=$E2E_TMP/data
  # -noreset: a server that resets when its last client (the readiness check) leaves refuses the next
  # client for a moment.
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset -dpi 96 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  E2E_DISPLAY_NUMBER=
  if e2e_wait_until 20 e2e_x_answers_or_ended && [ -n "$E2E_DISPLAY_NUMBER" ]; then
    export DISPLAY=":$E2E_DISPLAY_NUMBER"
    export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_QPA_PLATFORMTHEME= QT_ACCESSIBILITY=0
    unset QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS WAYLAND_DISPLAY XDG_SESSION_TYPE
    return 0
  fi
  cat "$E2E_TMP/xvfb.log" >&2
  e2e_fail "Xvfb did not start"
}

# True once the Xvfb of e2e_start_x answers on the display it has chosen (put into E2E_DISPLAY_NUMBER), or
# has ended: a server that failed is not waited for.
e2e_x_answers_or_ended() {
  local n
  n=$(head -n 1 "$E2E_TMP/display" 2>/dev/null)
  if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
    E2E_DISPLAY_NUMBER=$n
    return 0
  fi
  ! kill -0 "$E2E_XVFB_PID" 2>/dev/null
}

# Starts the accessibility bus on the session bus (call it under dbus-run-session, after e2e_start_x), puts
# its address into E2E_A11Y_BUS and has Qt offer the programs' windows on it, as it does for a screen reader.
e2e_start_a11y() {
  [ -x /usr/libexec/at-spi-bus-launcher ] || e2e_fail "at-spi-bus-launcher (package at-spi2-core) is missing"
  # Asking the session bus for the accessibility bus starts it; it ends with the session bus.
  e2e_wait_until 20 e2e_a11y_bus_known || e2e_fail "the accessibility bus did not start"
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

e2e_a11y_bus_known() {
  E2E_A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    2>/dev/null | tr -d ' ') && [ -n "$E2E_A11Y_BUS" ]
}

# Sets up the German test desktop a learner has: the German layout (setxkbmap de) and a window manager
# (openbox), started after e2e_start_x and waited for.
e2e_german_desktop() {
  command -v openbox >/dev/null || e2e_fail "openbox is not installed (Debian package openbox)"
  command -v setxkbmap >/dev/null || e2e_fail "setxkbmap is not installed (Debian package x11-xkb-utils)"
  setxkbmap de || e2e_fail "setxkbmap de failed"
  openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_PIDS+=("$!")
  e2e_wait_until 20 e2e_wm_ready || e2e_fail "openbox did not start"
}
e2e_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts a program in the background; its pid is in E2E_LAST_PID and the file that gets what it prints
# in E2E_LAST_LOG. Extra arguments: the working folder.
e2e_start() {
  local program=$1 folder=${2:-$PWD}
  E2E_LAST_LOG=$E2E_TMP/$(basename "$program").$RANDOM.log
  (cd "$folder" && exec "$program") >"$E2E_LAST_LOG" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# Starts a program under the reaper (e2e/tools/reaper): the programs it starts detached become the
# reaper's children, so the cleanup ends them with it, by id. E2E_LAST_PID is the reaper's pid,
# E2E_PROGRAM_PID the program's; E2E_LAST_LOG gets what they all print, E2E_STATUSES a line
# "PID STATUS" for each of them that ends. Extra arguments: the working folder.
e2e_start_reaped() {
  local program=$1 folder=${2:-$PWD}
  E2E_LAST_LOG=$E2E_TMP/$(basename "$program").$RANDOM.log
  E2E_STATUSES=$E2E_TMP/statuses.$RANDOM
  (cd "$folder" && exec "$E2E_TOOLS/reaper" "$E2E_STATUSES" "$program") >"$E2E_LAST_LOG" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
  e2e_wait_until 10 grep -q '^started ' "$E2E_STATUSES" || e2e_fail "$program did not start"
  E2E_PROGRAM_PID=$(awk '/^started/ { print $2; exit }' "$E2E_STATUSES")
}

# Prints the id of a visible window whose title is exactly TITLE, waiting up to SECONDS (default 10).
# With a pid as third argument, only windows of that process count.
e2e_wait_window() {
  local title=$1 seconds=${2:-10} pid=${3:-}
  e2e_wait_until "$seconds" e2e_find_window "$title" "$pid" || return 1
  echo "$E2E_FOUND_WINDOW"
}

# True when a visible window titled exactly TITLE (of process PID, if one is given) is there; its id is
# put into E2E_FOUND_WINDOW.
e2e_find_window() {
  local title=$1 pid=${2:-} ids id
  if [ -n "$pid" ]; then
    ids=$(xdotool search --all --onlyvisible --pid "$pid" --name "^${title}\$" 2>/dev/null)
  else
    ids=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null)
  fi
  for id in $ids; do
    E2E_FOUND_WINDOW=$id
    return 0
  done
  return 1
}

# Counts the visible windows titled exactly TITLE.
e2e_count_windows() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# Waits until a program started with e2e_start has ended and puts its exit status into E2E_STATUS
# (128 + n for a signal); fails after SECONDS (default 10). Call it directly, not inside $(...).
e2e_wait_exit() {
  local pid=$1 seconds=${2:-10}
  E2E_STATUS=
  e2e_wait_until "$seconds" e2e_has_ended "$pid" || return 1
  wait "$pid"
  E2E_STATUS=$?
  return 0
}

e2e_has_ended() { ! kill -0 "$1" 2>/dev/null; }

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

# Prints the width and height of the X server's screen in pixels: "WIDTH HEIGHT".
e2e_screen_size() {
  xdpyinfo | awk '/dimensions:/ { split($2, a, "x"); print a[1], a[2] }'
}

# Writes a screenshot of the whole screen to FILE (PNG).
e2e_screenshot() {
  import -window root "$1"
}

# Where the pixels of exactly COLOUR (#RRGGBB) lie on the screen: prints "LEFT TOP WIDTH HEIGHT COUNT"
# (the box around them and their number), or nothing when the screen shows none. On Wayland a program
# cannot learn where its windows are, so a test finds them by a colour of their own.
e2e_colour_box() {
  local colour=$1 shot=$E2E_TMP/colour-search.png box
  e2e_screenshot "$shot" || return 1
  # The matching pixels white on black, framed in black so that the trim box is the box around them.
  box=$(convert "$shot" -fill black +opaque "$colour" -fill white -opaque "$colour" -bordercolor black \
    -border 1 -precision 12 -format '%@ %[fx:round(mean*w*h)]' info: 2>/dev/null) || return 1
  # WIDTHxHEIGHT+LEFT+TOP COUNT, the offsets counted from the frame; no pixel, no box.
  echo "$box" | awk -F'[x+ ]' '$5 > 0 { print $3 - 1, $4 - 1, $1, $2, $5 }'
}

# Starts a Wayland compositor, weston, as a window filling the X server of e2e_start_x (it takes the
# real pointer and key events sent there), and points the programs at it: QT_QPA_PLATFORM=wayland
# with its own WAYLAND_DISPLAY and XDG_RUNTIME_DIR. Its desktop is plain (no panel, no animations, no
# on-screen keyboard over a focused input box, as a desktop with a real keyboard has none) and shows the
# colour E2E_WESTON_BACKGROUND where no window is.
E2E_WESTON_BACKGROUND='#1F4F7F'
e2e_start_wayland() {
  command -v weston >/dev/null || e2e_fail "weston is not installed (Debian package weston)"
  [ -n "${E2E_XVFB_PID:-}" ] || e2e_start_x
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  printf '%s\n' '[core]' 'idle-time=0' '' '[shell]' 'panel-position=none' \
    "background-color=0xff${E2E_WESTON_BACKGROUND#\#}" 'locking=false' 'animation=none' \
    'close-animation=none' 'startup-animation=none' 'focus-animation=none' '' '[input-method]' 'path=' \
    >"$E2E_TMP/weston.ini"
  local socket=pultino-e2e-$$ width height
  read -r width height < <(e2e_screen_size)
  weston --config="$E2E_TMP/weston.ini" --backend=x11-backend.so --use-pixman --socket="$socket" \
    --width="$width" --height="$height" --log="$E2E_TMP/weston.log" >/dev/null 2>&1 &
  E2E_WESTON_PID=$!
  # Ready when its desktop shell has painted the background over the whole screen.
  if ! e2e_wait_until 30 e2e_weston_shows_desktop "$width" "$height"; then
    tail -n 30 "$E2E_TMP/weston.log" >&2
    e2e_fail "weston did not start"
  fi
  export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
  unset QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_SHELL_INTEGRATION
}

e2e_weston_shows_desktop() {
  local width=$1 height=$2 box
  kill -0 "$E2E_WESTON_PID" 2>/dev/null || return 1
  box=$(e2e_colour_box "$E2E_WESTON_BACKGROUND")
  [ "${box% *}" = "0 0 $width $height" ]
}
