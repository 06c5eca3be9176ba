#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The real program and a window manager started together, as a session's
# autostart starts them: the window manager 0 to 200 ms after the program,
# under Openbox, Xfwm4, Fluxbox, i3, KWin and Mutter. Every time the window is mapped,
# viewable, managed, laid out and placed where it was saved. Then a window
# manager replaced while the program runs leaves the window on the screen,
# and the next close saves where it then is.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

mkdir -p "$(dirname "$hive")"
placed_hive() {
  {
    printf 'Windows Registry Editor Version 5.00\n\n'
    printf '[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane]\n'
    printf '"ShowCmd"="1"\n"NormPos"="321,123,541,202"\n'
  } >"$hive"
}
app_window() { xdotool search --classname '^tempovane$' 2>/dev/null | sort -n | head -n1 || true; }
map_state() { xwininfo -id "$window" 2>/dev/null | sed -n 's/.*Map State: //p'; }
wm_state() { xprop -id "$window" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
framed() { [ "$(top_level_of "$window")" != "$window" ]; }
shown_and_placed() {
  [ "$(map_state)" == IsViewable ] && [ "$(wm_state)" == Normal ] && framed \
    && [[ "$(outer_frame "$window")" == "321 123 "* ]] && [ "$(client_width)" == 218 ]
}
found_window() { window=$(app_window); [ -n "$window" ]; }

race() { # window manager, step between delays in ms
  local wm=$1 step=$2 delay missed=() tries=0
  echo "--- $wm started 0 to 200 ms after the program, every $step ms"
  for delay in $(seq 0 "$step" 200); do
    tries=$((tries + 1))
    placed_hive
    launch_app
    sleep "$(printf '0.%03d' "$delay")"
    launch_window_manager "$wm"
    window=""
    wait_until found_window || { missed+=("$delay: no window"); stop_app; stop_window_manager; continue; }
    if ! wait_until shown_and_placed; then
      missed+=("$delay: $(map_state), WM_STATE '$(wm_state)', frame $(outer_frame "$window")")
    fi
    stop_app
    stop_window_manager
  done
  if [ ${#missed[@]} -eq 0 ]; then
    echo "ok: $wm: shown and placed after every delay"
  else
    fail "$wm: not shown and placed after ${#missed[@]} of $tries delays: $(printf '%s; ' "${missed[@]}")"
  fi
}

race openbox 10
race xfwm4 10
race fluxbox 20
race i3 20
have_wm kwin && race kwin 40
have_wm mutter && race mutter 40

echo "--- window managers replaced while the program runs"
placed_hive
start_window_manager openbox
start_app
wait_until shown_and_placed && echo "ok: shown under Openbox" || fail "under Openbox: $(outer_frame "$window")"
on_screen_and_viewable() { # window manager name
  local x y w h
  [ "$(wm_name)" == "$1" ] && [ "$(map_state)" == IsViewable ] && [ "$(wm_state)" == Normal ] && framed || return 1
  read -r x y w h <<<"$(outer_frame "$window")"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 800 ]
}
for next in "openbox Openbox" "i3 i3" "kwin KWin" "mutter Mutter" "xfwm4 Xfwm4"; do
  read -r wm name <<<"$next"
  wm_installed "$wm" || { have_wm "$wm"; continue; }
  launch_window_manager "$wm" replace
  wait_until on_screen_and_viewable "$name" && echo "ok: replaced by $name, the window is on the screen" \
    || fail "after $name took over: $(map_state), WM_STATE '$(wm_state)', frame $(outer_frame "$window")"
done
xdotool windowmove "$window" 400 250
moved() { [[ "$(outer_frame "$window")" == "400 250 "* ]]; }
wait_until moved || fail "the move under Xfwm4 did not land: $(outer_frame "$window")"
read -r x y w h <<<"$(outer_frame "$window")"
stop_app
check_eq "the close saves where the window then is" "$x,$y,$((x + w)),$((y + h))" \
  "$(sed -n 's/^"NormPos"="\(.*\)"$/\1/p' "$hive")"
stop_window_manager

finish
