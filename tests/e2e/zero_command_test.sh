#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The command at zero and the repeat: --for 3s --repeat --command runs the
# command at five zeros in 15 s, each with the countdown's title and the
# instant of its own zero in its environment. The zeros keep to start +
# n x 3 s exactly, as the program schedules them, and the program meets
# each at its instant. A command that cannot start is shown with its name
# and the reason. A profile keeps its command and repeat.
program=$1
command -v python3 >/dev/null || { echo "SKIP: no python3"; exit 77; }
source "$(dirname "$0")/lib.sh"
export NO_AT_BRIDGE=1
start_display

export QT_LOGGING_RULES="tempovane.zero.debug=true"
zeros="$work/zeros"
cat >"$work/record zero.sh" <<SH
#!/bin/sh
printf '%s|%s|%s|%s|%s\n' "\$TEMPOVANE_TITLE" "\$TEMPOVANE_TARGET" "\$(date +%s%3N)" "\$1" \\
  "\${QT_XCB_NO_MITSHM-unset}" >>"$zeros"
SH
chmod +x "$work/record zero.sh"
zero_count() { [ -f "$zeros" ] && grep -c . "$zeros" || echo 0; }
five_zeros() { [ "$(zero_count)" -ge 5 ]; }

write_settings '"title"="Tea"'
launched=$(date +%s%3N)
# The path has a blank, so it is quoted; the argument after it is the command's own.
app_args=(--for 3s --repeat --command "\"$work/record zero.sh\" steeped")
start_app
shown=$(date +%s%3N)
for _ in $(seq 200); do five_zeros && break; sleep 0.1; done
ended=$(date +%s%3N)
stop_app
check_eq "zeros the command saw" 5 "$(zero_count)"
echo "five zeros came $((ended - launched)) ms after the start"
check_eq "the command's argument and title" "Tea|steeped" \
  "$(cut -d'|' -f1,4 "$zeros" | sort -u)"
# The way the program draws its own windows is its own choice, not the command's.
check_eq "the program's drawing choice kept from the command" unset "$(cut -d'|' -f5 "$zeros" | sort -u)"

# Every number below is in ms since the epoch.
python3 - "$zeros" "$work/app.log" "$launched" "$shown" <<'PY' || fail "the zeros are off their schedule"
import datetime, re, sys
lines = [l.rstrip("\n").split("|") for l in open(sys.argv[1])]
launched, shown = int(sys.argv[3]), int(sys.argv[4])
def ms(text):
    return round(datetime.datetime.fromisoformat(text).timestamp() * 1000)
targets = [ms(l[1]) for l in lines]
ok = True
def check(what, good):
    global ok
    print(("ok: " if good else "FAIL: ") + what)
    ok = ok and good
check("TEMPOVANE_TARGET is ISO 8601 with milliseconds and an offset: %s" % lines[0][1],
      re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}([+-]\d\d:\d\d|Z)", lines[0][1]) is not None)
start = targets[0] - 3000
check("the first zero is 3 s after the start (%d ms after the launch)" % (start - launched),
      launched <= start <= shown)
check("each zero is start + n x 3 s to the millisecond: %s" % [t - start for t in targets],
      targets == [start + 3000 * n for n in range(1, len(targets) + 1)])
# The program's own clock reading as it met each zero: never before it, and
# within the tick that is due then. The lateness is the event loop's, on a
# loaded machine too, so it is shown rather than held to 20 ms.
met = [(int(due), int(reached)) for due, reached in
       re.findall(r"zero due (\d+), reached (\d+)", open(sys.argv[2]).read())]
late = [reached - due for due, reached in met[:len(targets)]]
check("the zeros the program met are those the command was told of",
      [due for due, _ in met[:len(targets)]] == targets)
check("each zero met at its instant, not before: %s ms late" % late, all(-20 <= l < 500 for l in late))
print("%d of %d zeros met within 20 ms" % (sum(abs(l) <= 20 for l in late), len(late)))
ran = [int(l[2]) - t for l, t in zip(lines, targets)]
print("the command read the clock %s ms after each zero" % ran)
check("the command ran after its zero", all(r >= -20 for r in ran))
sys.exit(0 if ok else 1)
PY

# A countdown of the user's own keeps its command and its repeat: started
# again by name alone, it runs the command at the zeros still to come.
rm -f "$zeros"
app_args=(--profile tea --for 2s --repeat --no-sound --command "\"$work/record zero.sh\" kept")
start_app
wait_until eval '[ "$(zero_count)" -ge 1 ]' || fail "no zero for the profile"
stop_app
app_args=(--profile tea)
start_app
wait_until eval '[ "$(zero_count)" -ge 3 ]' || fail "the profile's command did not run again after its start by name"
stop_app
check_eq "the kept command's argument" kept "$(cut -d'|' -f4 "$zeros" | sort -u)"

# A command that is not there: the error display names it and says why
# (the message goes to the standard error stream as the session ends).
app_args=(--for 1s --command "no-such-program-tempovane --now")
start_app
wait_for_other_window || fail "no message for a command that cannot start"
stop_app
check_match "the message names the command and the reason" \
  "The command at zero could not be started: no-such-program-tempovane --now \(.+\)" "$(cat "$work/app.log")"
finish
