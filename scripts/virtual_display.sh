# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

# Sourced by the scripts that need an X display of their own.
#
# start_virtual_display WORK_DIR: starts Xvfb on a display it picks itself,
# exports DISPLAY, sets xvfb_pid (the caller ends it). -noreset keeps the
# server from resetting whenever its last client leaves, which would refuse
# a program started at that moment. The server runs in a session of its own:
# an interrupt from the terminal is for the programs on the display, which
# still need it while they close.
start_virtual_display() {
  local work=$1 number=""
  exec 9<>"$work/displayfd"
  # The server notes its own process id: setsid forks first where the shell
  # made the job a process group leader, and then $! would be setsid's.
  setsid sh -c 'echo $$ >"$1"; exec Xvfb -displayfd 9 -noreset -screen 0 1280x800x24 -nolisten tcp' \
    sh "$work/xvfb.pid" >"$work/xvfb.log" 2>&1 &
  for _ in $(seq 100); do
    number=$(head -n1 "$work/displayfd" 2>/dev/null || true)
    [ -n "$number" ] && break
    sleep 0.1
  done
  exec 9>&-
  xvfb_pid=$(cat "$work/xvfb.pid" 2>/dev/null || true)
  if [ -z "$number" ] || [ -z "$xvfb_pid" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
}
