#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The notice at zero, against a real notification server (dunst, on a
# private session bus) with every call on the bus recorded: one notice that
# stays until dismissed, with the program's icon and desktop entry, the
# suppress-sound hint and, for a duration, a "Restart" action; Restart
# counts the duration again from its full length; the default action brings
# the window back to the front. The program listens for the server's signals
# only while its notice is showing, and takes it away as it ends. Skipped
# where dunst is missing.
program=$1
source "$(dirname "$0")/private_bus.sh"
on_private_bus dbus-run-session dbus-monitor dunst dunstctl xdotool -- "$0" "$@"
source "$(dirname "$0")/lib.sh"
export NO_AT_BRIDGE=1
start_display

# dunst's context menu hands its lines to this in place of dmenu, which
# picks the Restart of the notice on the screen.
cat >"$work/pick-restart" <<'SH'
#!/bin/sh
grep -m1 ',restart]$'
SH
chmod +x "$work/pick-restart"
printf '[global]\n    dmenu = %s\n' "$work/pick-restart" >"$work/dunstrc"
monitor_pid=""
trap 'kill "$dunst_pid" "$monitor_pid" 2>/dev/null || true; cleanup' EXIT
start_notification_server "$work/dunstrc"
dbus-monitor --session >"$work/bus.log" 2>&1 &
monitor_pid=$!
wait_until test -s "$work/bus.log"

# The Notify calls on the bus, each as one line of its arguments.
notify_calls() {
  awk '/^method call/ { on = /member=Notify/; if (on) printf "\n"; next }
       /^(signal|method return|error)/ { on = 0 }
       on { gsub(/^ +/, ""); printf "%s ", $0 }' "$work/bus.log" | grep . || true
}
# The rules the program has added to the bus for the server's signal, less
# those it has taken away: 0 while it does not listen.
listening_rules() {
  local added removed
  added=$(grep -A1 'member=AddMatch' "$work/bus.log" | grep -c "member='ActionInvoked'" || true)
  removed=$(grep -A1 'member=RemoveMatch' "$work/bus.log" | grep -c "member='ActionInvoked'" || true)
  echo $((added - removed))
}
displayed() { dunstctl count displayed; }
one_displayed() { [ "$(displayed)" == 1 ]; }
none_displayed() { [ "$(displayed)" == 0 ]; }
icon_name_matches() { [[ "$(icon_name)" =~ $1 ]]; }
window_focused() { [ "$(xdotool getwindowfocus)" == "$((window))" ]; }
not_listening() { [ "$(listening_rules)" == 0 ]; }

write_settings '"title"="Tea"'
app_args=(--for 5s)
start_app
sleep 1
check_eq "no listening before zero" 0 "$(listening_rules)"
wait_until one_displayed || fail "no notice at zero"
check_eq "one notice" 1 "$(notify_calls | grep -c .)"
notice=$(notify_calls | head -n1)
echo "the notice: $notice"
check_match "from the program, with its icon" 'string "Tempovane" uint32 0 string "tempovane" string "Tea"' "$notice"
check_match "the actions: the default one and Restart" \
  'array \[ string "default" string "Show" string "restart" string "Restart" \]' "$notice"
check_match "the desktop entry" 'string "desktop-entry" variant +string "org.example.Tempovane"' "$notice"
check_match "the server plays no sound of its own" 'string "suppress-sound" variant +boolean true' "$notice"
check_match "it stays until dismissed" '\] int32 0 $' "$notice"
wait_until eval '[ "$(listening_rules)" == 1 ]' || fail "not listening while the notice shows"

# Restart, as dunst's context menu invokes it.
for _ in $(seq 30); do icon_name_matches '^0 Days 0:0:-[1-9]$' && break; sleep 0.1; done
dunstctl context
wait_until icon_name_matches '^0 Days 0:0:[45]$' || fail "Restart did not start the count again: $(icon_name)"
echo "after Restart: $(icon_name)"
wait_until none_displayed || fail "the notice stays after its action"
wait_until not_listening || fail "still listening after the notice closed"

# The restarted count's zero and its notice; clicked (its default action), it brings the
# window forward from wherever the focus went.
wait_until one_displayed || fail "no notice at the second zero"
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ {print $4}')"
dunstctl action
wait_until window_focused || fail "the default action did not bring the window forward"
check_match "the default action leaves the count alone" '^0 Days 0:0:(0|-[0-9]+)$' "$(icon_name)"
wait_until none_displayed || fail "the notice stays after its default action"
wait_until not_listening || fail "still listening after the notice closed"

check_eq "notices sent" 2 "$(notify_calls | grep -c .)"
stop_app

# Dismissed by the user, the notice takes the listening with it.
app_args=(--for 2s)
start_app
wait_until one_displayed || fail "no notice at zero"
wait_until eval '[ "$(listening_rules)" == 1 ]' || fail "not listening while the notice shows"
dunstctl close-all
wait_until not_listening || fail "still listening after the notice was dismissed"
stop_app

# A notice still showing goes with the program: its actions would answer nobody.
app_args=(--for 2s)
start_app
wait_until one_displayed || fail "no notice at zero"
stop_app
wait_until none_displayed && echo "ok: the notice goes when the program ends" ||
  fail "the notice stays after the program ended"
finish
