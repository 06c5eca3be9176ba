#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# A countdown of the user's own: --until a few seconds ahead counts down,
# reaches zero, goes negative, and a real notification server (dunst, on a
# private session bus) receives exactly one notice from it; the window gets
# its urgency hint.
# --for 90s starts at 0:1:30 or 0:1:29. Skipped where dunst is missing.
program=$1
source "$(dirname "$0")/private_bus.sh"
on_private_bus dbus-run-session dunst dunstctl python3 -- "$0" "$@"
source "$(dirname "$0")/lib.sh"
export NO_AT_BRIDGE=1
start_display

trap 'kill "$dunst_pid" 2>/dev/null || true; cleanup' EXIT
start_notification_server

# The applications, summaries and bodies of every notification dunst has
# received, one "application|summary|body" line each, after taking those
# still on the screen into its history.
received() {
  dunstctl close-all
  sleep 0.3
  dunstctl history | python3 -c '
import json, sys
for entry in json.load(sys.stdin)["data"][0]:
    print("|".join(entry[key]["data"] for key in ("appname", "summary", "body")))'
}
urgent() { xprop -id "$window" WM_HINTS | grep -qi urgency; }
icon_name_matches() { [[ "$(icon_name)" =~ $1 ]]; }

write_settings '"title"="Launch"'
app_args=(--until "$(date -d '+8 seconds' '+%Y-%m-%d %H:%M:%S')")
start_app
check_match "the count as it starts" '^0 Days 0:0:[3-8]$' "$(icon_name)"
check_eq "the window's title" "Launch" "$(window_name)"
check_eq "nothing received before zero" "" "$(received)"
if urgent; then fail "urgent before zero"; else echo "ok: no urgency hint before zero"; fi
# The user has gone elsewhere (the window takes the focus as it appears):
# the zero is one they have not seen.
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ {print $4}')"

for _ in $(seq 200); do icon_name_matches '^0 Days 0:0:-[2-9]$' && break; sleep 0.1; done
check_match "negative after zero" '^0 Days 0:0:-[2-9]$' "$(icon_name)"
notices=$(received)
check_eq "notices received" 1 "$(grep -c . <<<"$notices")"
check_match "the notice: title and instant" "^Tempovane\|Launch\|.*$(date '+%Y')" "$notices"
if urgent; then echo "ok: urgency hint set"; else fail "no urgency hint: $(xprop -id "$window" WM_HINTS)"; fi
sleep 2
check_eq "still one notice" 1 "$(received | grep -c .)"
stop_app

app_args=(--for 90s)
start_app
check_match "--for 90s starts" '^0 Days 0:1:(30|29)$' "$(icon_name)"
stop_app
finish
