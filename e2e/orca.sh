# Helpers for tests that hear what the screen reader Orca says. Source it after lib.sh, under a private
# session bus (e2e_own_bus), after e2e_start_x and e2e_start_a11y. Orca runs at its defaults (an empty
# settings folder) in a HOME of the test's own, with speech-dispatcher playing to ALSA's null device:
# without a sound card it would block on Orca's first utterance. What Orca speaks is in the file
# E2E_ORCA_SPEECH, one "SPEECH OUTPUT: '...'" line per utterance among Orca's debug lines.

# Starts Orca and waits until it listens. Only one Orca may run at a time for a user: Orca gives up when it
# finds another process named orca, a dead one not yet reaped included, so e2e_stop_orca comes first.
e2e_start_orca() {
  command -v orca >/dev/null || e2e_fail "orca is not installed (Debian package orca)"
  command -v speech-dispatcher >/dev/null || e2e_fail "speech-dispatcher is not installed (Debian package speech-dispatcher)"
  [ -z "${E2E_ORCA_PID:-}" ] || e2e_fail "an Orca of this test runs already"
  local home=$E2E_TMP/orca-home
  mkdir -p "$home/settings" "$XDG_CONFIG_HOME/speech-dispatcher"
  echo 'pcm.!default { type null }' >"$home/.asoundrc"
  # speech-dispatcher reads the user's configuration instead of the system's: the system's, with the
  # sound going to ALSA, where .asoundrc sends it nowhere.
  { grep -v '^[[:space:]]*AudioOutputMethod' /etc/speech-dispatcher/speechd.conf
    echo 'AudioOutputMethod "alsa"'; } >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  E2E_ORCA_SPEECH=$E2E_TMP/orca-debug.txt
  : >"$E2E_ORCA_SPEECH"
  # Orca's own words ("push button", "text") in English whatever the machine's language, so that a test can
  # tell them from the programs' German.
  HOME=$home LC_ALL=C.UTF-8 LANGUAGE= /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_mitschrift.py" -u "$home/settings" \
    --debug-file="$E2E_ORCA_SPEECH" >"$E2E_TMP/orca.log" 2>&1 &
  E2E_ORCA_PID=$!
  # Ready once it has said its welcome ("Screen reader on.") and so listens to the accessibility bus.
  e2e_wait_until 60 grep -q "SPEECH OUTPUT:" "$E2E_ORCA_SPEECH" \
    || { tail -n 30 "$E2E_ORCA_SPEECH" >&2; e2e_fail "Orca did not start"; }
}

# Ends this test's Orca and reaps it, then the speech server it started.
e2e_stop_orca() {
  [ -n "${E2E_ORCA_PID:-}" ] || return 0
  kill "$E2E_ORCA_PID" 2>/dev/null
  e2e_wait_until 10 e2e_has_ended "$E2E_ORCA_PID" || kill -9 "$E2E_ORCA_PID" 2>/dev/null
  wait "$E2E_ORCA_PID" 2>/dev/null
  E2E_ORCA_PID=
  local pidfile pid
  for pidfile in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
    [ -f "$pidfile" ] && pid=$(cat "$pidfile") && [ -n "$pid" ] || continue
    # It is no child of the test: it has left Orca and runs on its own until it ends.
    kill "$pid" 2>/dev/null && e2e_wait_until 10 e2e_has_ended "$pid"
  done
  return 0
}
