# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

# Reads timestamped `xprop -spy` lines of _NET_WM_ICON_NAME
#   1797324863.972719 _NET_WM_ICON_NAME(UTF8_STRING) = "-9845 Days -8:-54:-23"
# and judges the changes that arrived between -v from=<epoch> and -v to=<epoch>.
# The last value before `from` is the baseline. Each change should count the
# countdown down by exactly one second.
# Prints: changes off_steps unreadable lag_median_ms lag_min_ms lag_max_ms
# where lag is how long after a whole wall-clock second the change was seen
# (negative: before it).

function seconds_of(text,    parts) {
  # "D Days H:M:S"; every part carries its own sign.
  if (text !~ /^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$/) return "bad"
  split(text, parts, /( Days |:)/)
  return ((parts[1] * 24 + parts[2]) * 60 + parts[3]) * 60 + parts[4]
}

{
  time = $1
  value = $0
  if (!sub(/^[^"]*"/, "", value)) next
  sub(/"$/, "", value)
  secs = seconds_of(value)
  if (time < from) { previous = secs; next }
  if (time > to) next

  changes++
  if (secs == "bad") unreadable++
  else if (previous == "" || previous == "bad" || secs - previous != -1) off++
  previous = secs

  whole = int(time)
  lag = (time - whole) * 1000
  if (lag > 500) lag -= 1000
  lags[changes] = lag
}

END {
  if (changes == 0) { print 0, 0, 0, "n/a", "n/a", "n/a"; exit }
  n = changes
  for (i = 2; i <= n; i++) {
    v = lags[i]
    for (j = i - 1; j >= 1 && lags[j] > v; j--) lags[j + 1] = lags[j]
    lags[j + 1] = v
  }
  median = (n % 2) ? lags[(n + 1) / 2] : (lags[n / 2] + lags[n / 2 + 1]) / 2
  printf "%d %d %d %.1f %.1f %.1f\n", changes, off + 0, unreadable + 0, median, lags[1], lags[n]
}
