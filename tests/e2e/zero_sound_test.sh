#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The sound at zero, heard by a real sound server: a private pulseaudio with
# a null sink, whose monitor is recorded around zero. Before zero it carries
# digital silence; at zero the theme's alarm-clock-elapsed starts (how soon
# is shown, the goal being 0.3 s), and it lasts as long as that sound.
# --no-sound keeps it silent, as does the desktop's switch for event sounds
# (an XSETTINGS manager, where xsettingsd is there); a sound server that
# restarts is found again, and without a sound server zero brings no message.
# Skipped where pulseaudio, its tools or the sound theme are missing.
program=$1
sound_file=/usr/share/sounds/freedesktop/stereo/alarm-clock-elapsed.oga
for tool in pulseaudio pactl parec python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
[ -e "$sound_file" ] || { echo "SKIP: no $sound_file (sound-theme-freedesktop)"; exit 77; }
source "$(dirname "$0")/lib.sh"
export NO_AT_BRIDGE=1
start_display

# The server lives in a runtime folder of the test's own, with its state
# and cookie inside the test's folder too.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native" PULSE_COOKIE="$work/pulse-cookie"
pulse_pid=""
start_sound_server() {
  HOME="$work" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -L "module-native-protocol-unix auth-anonymous=1" -L "module-null-sink sink_name=zero rate=48000 channels=1" \
    >"$work/pulse.log" 2>&1 &
  pulse_pid=$!
  wait_until pactl info >/dev/null 2>&1 || { echo "SKIP: pulseaudio did not start:"; cat "$work/pulse.log"; exit 77; }
  pactl set-default-sink zero
}
stop_sound_server() {
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=""
}
record_pid=""
trap '[ -n "$record_pid" ] && kill "$record_pid" 2>/dev/null; stop_sound_server; cleanup' EXIT
start_sound_server

rate=48000
export QT_LOGGING_RULES="tempovane.zero.debug=true"
# The instant of the program's first zero, in ms since the epoch, from its log.
zero_due() { sed -n 's/.*zero due \([0-9]*\),.*/\1/p' "$work/app.log" | head -n1; }
zero_logged() { [ -n "$(zero_due)" ]; }

# Records the sink's monitor while a countdown of 3 s runs to zero and 7 s
# beyond (the sound lasts 6.1 s); sets $onset and $length (in ms, empty
# for silence) and $silent_before: the samples up to zero are all zero, to
# the 30 ms by which the recording's clock may stand off the wall clock
# (the monitor's latency is asked to be 10 ms).
record_countdown() { # program options...
  rm -f "$work/monitor.raw"
  parec -d zero.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=10 >"$work/monitor.raw" &
  record_pid=$!
  # The wall clock of the recording's first sample: its start is taken once
  # the first samples have come, counted back by their number.
  wait_until test -s "$work/monitor.raw" || fail "the monitor gives no samples"
  local now size
  now=$(date +%s%3N)
  size=$(stat -c %s "$work/monitor.raw")
  record_start=$((now - size / 2 * 1000 / rate))
  app_args=(--for 3s "$@")
  start_app
  wait_until zero_logged || fail "no zero logged: $(cat "$work/app.log")"
  sleep 7.5
  kill -INT "$record_pid"; wait "$record_pid" 2>/dev/null || true
  record_pid=""
  stop_app
  read -r silent_before onset length < <(python3 - "$work/monitor.raw" "$rate" "$record_start" "$(zero_due)" <<'PY'
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
rate, start, due = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
due_index = (due - start) * rate // 1000
loud = [i for i, s in enumerate(samples) if abs(s) > 4]
before = [i for i in loud if i < due_index - 30 * rate // 1000]
onset = (loud[0] - due_index) * 1000 // rate if loud else ""
length = (loud[-1] - loud[0]) * 1000 // rate if loud else ""
print("yes" if not before else "no:%d" % len(before), onset, length)
PY
  )
}

record_countdown
echo "the sound began $onset ms after zero (the goal: within 300 ms) and lasted $length ms"
check_eq "silence before zero" yes "$silent_before"
# The program starts the sound at its zero; how soon it is heard is the
# sound server's, on a loaded machine too, so the figure above is the
# measure and the check only holds it to the zero's own second.
if [ -n "$onset" ] && [ "$onset" -ge -30 ] && [ "$onset" -le 1000 ]; then
  echo "ok: the sound begins at zero"
else
  fail "the sound begins ${onset:-never} ms after zero"
fi
if [ -n "$length" ] && [ "$length" -ge 5500 ] && [ "$length" -le 6500 ]; then
  echo "ok: it lasts as long as alarm-clock-elapsed"
else
  fail "the sound lasts ${length:-0} ms, alarm-clock-elapsed 6100"
fi

record_countdown --no-sound
check_eq "--no-sound: silence before zero" yes "$silent_before"
check_eq "--no-sound: silence after zero" "" "$onset"

# The desktop has event sounds turned off.
if command -v xsettingsd >/dev/null; then
  printf 'Net/EnableEventSounds 0\nNet/SoundThemeName "freedesktop"\n' >"$work/xsettings"
  xsettingsd -c "$work/xsettings" >"$work/xsettingsd.log" 2>&1 &
  xsettings_pid=$!
  wait_until grep -q 'Took ownership of selection _XSETTINGS_S0' "$work/xsettingsd.log" ||
    fail "xsettingsd did not take the screen's settings: $(cat "$work/xsettingsd.log")"
  record_countdown
  check_eq "event sounds off on the desktop: silence after zero" "" "$onset"
  kill "$xsettings_pid" 2>/dev/null; wait "$xsettings_pid" 2>/dev/null || true
else
  echo "skipped: the desktop's switch for event sounds (no xsettingsd)"
fi

# The sound server restarts between two zeros: a later zero is heard (the
# first after the restart may find the old connection gone).
zeros_logged() { grep -c 'zero due' "$work/app.log" || true; }
app_args=(--for 2s --repeat)
start_app
wait_until eval '[ "$(zeros_logged)" -ge 1 ]' || fail "no first zero"
stop_sound_server
start_sound_server
parec -d zero.monitor --raw --format=s16le --rate=$rate --channels=1 >"$work/monitor.raw" &
record_pid=$!
heard_before=$(zeros_logged)
wait_until eval '[ "$(zeros_logged)" -ge $((heard_before + 2)) ]' || fail "no zeros after the restart"
kill -INT "$record_pid"; wait "$record_pid" 2>/dev/null || true
record_pid=""
stop_app
loud=$(python3 -c 'import array, sys; print(sum(abs(s) > 4 for s in array.array("h", open(sys.argv[1], "rb").read())))' \
  "$work/monitor.raw")
[ "$loud" -gt 0 ] && echo "ok: heard again after the sound server restarted" ||
  fail "silent after the sound server restarted"

# Without a sound server zero still comes, with no message about the sound.
stop_sound_server
app_args=(--for 2s)
start_app
wait_until zero_logged || fail "no zero logged without a sound server: $(cat "$work/app.log")"
sleep 1
check_eq "no message box without a sound server" "" "$(other_windows)"
stop_app
check_eq "nothing said without a sound server" "" "$(grep -v '^tempovane.zero:' "$work/app.log" || true)"
finish
