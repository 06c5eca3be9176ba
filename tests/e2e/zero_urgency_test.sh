#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The urgency mark at zero, under a window manager (Openbox): a window the
# user is at when zero comes gets none; one they are away from gets it, and
# loses it when they come back to it.
program=$1
source "$(dirname "$0")/lib.sh"
export NO_AT_BRIDGE=1
start_display
start_window_manager openbox

export QT_LOGGING_RULES="tempovane.zero.debug=true"
zero_logged() { grep -q 'zero due' "$work/app.log"; }
urgent() { xprop -id "$window" WM_HINTS | grep -qi urgency; }
demands_attention() { net_wm_state | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }
active_window() { xdotool getactivewindow 2>/dev/null || true; }
is_active() { [ "$(active_window)" == "$(($1))" ]; }
not_urgent() { ! urgent && ! demands_attention; }

# At the window: zero marks nothing.
app_args=(--for 3s)
start_app
wait_until is_active "$window" || fail "the window is not the active one"
wait_until zero_logged || fail "no zero: $(cat "$work/app.log")"
sleep 0.5
if not_urgent; then echo "ok: no mark for a zero seen"; else fail "marked while active: $(xprop -id "$window" WM_HINTS)"; fi
stop_app

# Away from it, at another window of the program's: zero marks it.
app_args=(--profile other)
start_app
other=$window
other_pid=$app_pid
app_pid=""
app_args=(--for 3s)
start_app
# The windows are told apart by which is the other one.
new_window() { window=$(xdotool search --onlyvisible --classname '^tempovane$' | grep -vx "$other" | head -n1); [ -n "$window" ]; }
wait_until new_window || fail "no second window"
xdotool windowactivate --sync "$other"
wait_until is_active "$other" || fail "the other window did not become the active one"
wait_until zero_logged || fail "no zero: $(cat "$work/app.log")"
if wait_until urgent; then echo "ok: the urgency hint is set"
else fail "no urgency hint for a zero not seen: $(xprop -id "$window" WM_HINTS)"; fi
if wait_until demands_attention; then echo "ok: the window manager marks it"
else fail "the window manager does not mark it: $(net_wm_state)"; fi
# Coming back to it takes the mark away.
xdotool windowactivate --sync "$window"
if wait_until not_urgent; then echo "ok: the mark goes when the window is activated"
else fail "still marked after coming back: $(xprop -id "$window" WM_HINTS) $(net_wm_state)"; fi
stop_app
kill "$other_pid" && wait "$other_pid" || true
finish
