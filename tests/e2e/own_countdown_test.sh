#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# A countdown of the user's own, made and kept in the window under Openbox,
# or under the window manager named (kwin, mutter), on a private session
# bus: made from the plain window's context menu, it opens in a window of
# its own beside the first; Space pauses and resumes
# it, Ctrl+R restarts it, + adds a minute; closed, it comes back as it was
# in real time; a second start brings it forward and opens nothing, or with
# --for changes what it counts; "Start at login" writes an entry that
# desktop-file-validate accepts and that starts it; "Delete countdown…"
# removes it everywhere.
program=$1
wm=${2:-openbox}
wm_command=$wm
[ "$wm" == kwin ] && wm_command=kwin_x11
if [ -z "${TEMPOVANE_PRIVATE_BUS:-}" ]; then
  for tool in dbus-run-session "$wm_command" xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
  done
  TEMPOVANE_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export NO_AT_BRIDGE=1 LC_ALL=C.UTF-8
start_display
start_window_manager "$wm"

# The process of the countdown's window on this display (other programs on
# the machine may run countdowns of the same name).
tea_pid() {
  local found
  found=$(tea_windows | head -n1)
  [ -n "$found" ] && xdotool getwindowpid "$found" 2>/dev/null || true
}
tea_windows() { xdotool search --onlyvisible --name '^Tea$' 2>/dev/null || true; }
stop_tea() {
  local pid
  pid=$(tea_pid)
  if [ -n "$pid" ]; then
    kill -TERM "$pid"
    wait_until eval '! kill -0 "$pid" 2>/dev/null' || fail "the countdown did not end"
    wait_until eval '[ -z "$(tea_windows)" ]' || fail "the countdown's window stayed"
  fi
}
trap 'stop_tea; cleanup' EXIT
# The taskbar text of the countdown's window.
tea_text() { xprop -id "$tea" _NET_WM_ICON_NAME 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
tea_text_matches() { [[ "$(tea_text)" =~ $1 ]]; }
# Seconds left that a taskbar text "D Days H:M:S" shows.
seconds_left() { # text
  local days hms h m s
  read -r days _ hms _ <<<"$1"
  IFS=: read -r h m s <<<"$hms"
  echo $((days * 86400 + h * 3600 + m * 60 + s))
}
wait_for_tea() {
  tea=""
  for _ in $(seq 150); do
    tea=$(tea_windows | head -n1)
    [ -n "$tea" ] && tea_text_matches Days && return 0
    sleep 0.1
  done
  return 1
}
dialog_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true; }
# Presses keys in a window, as the user does once it has the focus.
press_in() { # window key...
  local target=$1
  shift
  xdotool windowactivate --sync "$target" 2>/dev/null || true
  wait_until eval '[ "$(xdotool getactivewindow)" == "$target" ]' || true
  xdotool key --clearmodifiers "$@"
}
# Opens a window's context menu with the keyboard (Shift+F10) and picks an
# item by its underlined letter.
menu_pick() { # window letter
  press_in "$1" shift+F10
  sleep 0.5
  xdotool key --clearmodifiers "$2"
}
overlap() { # window window
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$(outer_frame "$1")"
  read -r bx by bw bh <<<"$(outer_frame "$2")"
  [ $((ax + aw)) -gt "$bx" ] && [ $((bx + bw)) -gt "$ax" ] && [ $((ay + ah)) -gt "$by" ] && [ $((by + bh)) -gt "$ay" ]
}

# The plain window: right-click, New countdown, title Tea, 5 minutes, OK.
start_app
read -r _ _ width height <<<"$(geometry)"
xdotool mousemove --window "$window" $((width / 3)) $((height / 2)) click 3
sleep 0.5
xdotool key n
wait_until eval '[ -n "$(dialog_named "New countdown")" ]' || { fail "no dialog from the menu"; finish; }
dialog=$(dialog_named "New countdown")
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 50 Tea
xdotool key Return
wait_for_tea || { fail "no window Tea opened"; cat "$work/app.log"; finish; }
check_match "the new countdown counts from 5 minutes" '^0 Days 0:(5:0|4:59|4:58)$' "$(tea_text)"
check_eq "one window Tea" 1 "$(tea_windows | grep -c .)"
if overlap "$window" "$tea"; then fail "the new window overlaps the first: $(outer_frame "$window") / $(outer_frame "$tea")"
else echo "ok: the new window opens beside the first"; fi
grep -q '^"duration"="300"$' "$hive" && echo "ok: the duration is kept" || fail "no duration kept: $(cat "$hive")"

# Pause and resume, restart, a minute more.
press_in "$tea" space
wait_until tea_text_matches '\(paused\)$' || fail "Space did not pause: $(tea_text)"
paused_text=$(tea_text)
sleep 2.2
check_eq "a paused countdown stands still" "$paused_text" "$(tea_text)"
press_in "$tea" space
wait_until eval '! tea_text_matches paused' || fail "Space did not resume"
sleep 1.5
[ "$(seconds_left "$(tea_text)")" -lt "$(seconds_left "$paused_text")" ] &&
  echo "ok: it counts on from where it stood" || fail "resumed: $(tea_text) after $paused_text"
sleep 2
press_in "$tea" ctrl+r
wait_until tea_text_matches '^0 Days 0:(5:0|4:59)$' || fail "Ctrl+R did not restart: $(tea_text)"
press_in "$tea" plus
wait_until tea_text_matches '^0 Days 0:(6:0|5:59|5:58)$' || fail "+ did not add a minute: $(tea_text)"

# Closed for a few seconds, a running countdown has counted on; a paused one stands.
before=$(seconds_left "$(tea_text)")
stop_tea
sleep 3
"$program" --profile Tea >>"$work/tea.log" 2>&1 &
wait_for_tea || fail "the countdown did not come back"
after=$(seconds_left "$(tea_text)")
[ $((before - after)) -ge 3 ] && [ $((before - after)) -le 6 ] &&
  echo "ok: it ran on in real time while closed ($before s, then $after s)" || fail "left $before s, back with $after s"
press_in "$tea" space
wait_until tea_text_matches '\(paused\)$' || fail "Space did not pause"
paused_text=$(tea_text)
stop_tea
sleep 2
"$program" --profile Tea >>"$work/tea.log" 2>&1 &
wait_for_tea || fail "the paused countdown did not come back"
check_eq "a paused countdown comes back paused" "$paused_text" "$(tea_text)"

# A second start brings the window forward and opens nothing; with --for it changes the count.
first_pid=$(tea_pid)
xdotool windowactivate --sync "$window" 2>/dev/null || true
timeout 10 "$program" --profile Tea >>"$work/tea.log" 2>&1
check_eq "the second start ends at once" 0 "$?"
check_eq "still one window Tea" 1 "$(tea_windows | grep -c .)"
check_eq "still the first process" "$first_pid" "$(tea_pid)"
wait_until eval '[ "$(xdotool getactivewindow)" == "$tea" ]' && echo "ok: the second start brings it forward" ||
  fail "the active window is $(xdotool getactivewindow), not $tea"
# From the plain window's list: the open countdown comes forward.
menu_pick "$window" o
sleep 0.3
xdotool key --clearmodifiers Return
wait_until eval '[ "$(xdotool getactivewindow)" == "$tea" ]' && echo "ok: Countdowns brings the open one forward" ||
  fail "Countdowns: the active window is $(xdotool getactivewindow), not $tea"
check_eq "and opens nothing" 1 "$(tea_windows | grep -c .)"
timeout 10 "$program" --profile Tea --for 10m >>"$work/tea.log" 2>&1
wait_until tea_text_matches '^0 Days 0:(10:0|9:59)$' || fail "--for on a second start: $(tea_text)"
check_eq "and still one window Tea" 1 "$(tea_windows | grep -c .)"

# Start at login.
entry="$XDG_CONFIG_HOME/autostart/tempovane-countdown-tea.desktop"
menu_pick "$tea" l
wait_until test -f "$entry" || fail "no login entry"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" && echo "ok: desktop-file-validate accepts the entry" || fail "desktop-file-validate: $(cat "$entry")"
fi
exec_line=$(sed -n 's/^Exec=//p' "$entry")
stop_tea
check_eq "no window once it ended" 0 "$(tea_windows | grep -c .)"
eval "$exec_line" >>"$work/tea.log" 2>&1 &
wait_for_tea && echo "ok: the entry starts the countdown" || fail "the entry started nothing: $exec_line"
menu_pick "$tea" l
wait_until eval '! test -f "$entry"' && echo "ok: unchecked, the entry goes" || fail "the entry stayed"
menu_pick "$tea" l
wait_until test -f "$entry" || fail "no login entry again"

# Delete: asked first, then gone from the file, the login entries and the menu.
tea_process=$(tea_pid)
[ -n "$tea_process" ] || fail "no countdown process"
menu_pick "$tea" d
wait_until eval '[ -n "$(dialog_named "Delete countdown")" ]' || fail "no question before deleting"
press_in "$(dialog_named "Delete countdown")" alt+d
wait_until eval '! kill -0 "$tea_process" 2>/dev/null' && echo "ok: the window closes" || fail "the countdown still runs"
grep -qi 'Profiles\\Tea' "$hive" && fail "the key stayed: $(cat "$hive")" || echo "ok: the key is removed"
[ -f "$entry" ] && fail "the login entry stayed" || echo "ok: the login entry is removed"

# The command line keeps step: --until with a profile is kept for the next start.
launch_windows() { xdotool search --onlyvisible --name '^Tempovane$' 2>/dev/null | grep -vx "$window" || true; }
launch_text() { xprop -id "$(launch_windows | head -n1)" _NET_WM_ICON_NAME 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'; }
texts=()
for start in "--until 2027-06-01T18:30+02:00" ""; do
  # shellcheck disable=SC2086
  "$program" --profile launch $start >>"$work/launch.log" 2>&1 &
  launch_pid=$!
  wait_until eval '[[ "$(launch_text)" =~ Days ]]' || fail "no launch window (${start:-alone})"
  texts+=("$(seconds_left "$(launch_text)")")
  kill -TERM "$launch_pid"
  wait "$launch_pid" || true
done
difference=$((texts[0] - texts[1]))
[ "${difference#-}" -le 3 ] && echo "ok: --profile alone counts to the instant --until gave it" ||
  fail "counts ${texts[*]}"
grep -Eq '^"until"="2027-06-01T[0-9:]+(Z|[+-][0-9:]+)"$' "$hive" && echo "ok: the instant is kept with its offset" ||
  fail "no instant kept: $(grep until "$hive")"
# The first window listed Tea before it was deleted: its own save as it
# closes leaves the countdown deleted.
stop_app
grep -qi 'Profiles\\Tea\]' "$hive" && fail "the first window's close brought the deleted countdown back: $(cat "$hive")" ||
  echo "ok: the deleted countdown stays deleted"
finish
