#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Measures the figures the README states and prints them beside the README's:
# the .deb's size and its installed size, the program's size as
# `cmake --install --strip` installs it and as built, and the time of a first
# build as scripts/run.sh makes it (the program alone, from a fresh copy of
# the checkout, without a compiler cache), with its CPU time and the load
# average before and after.
#
#   scripts/figures.sh [--write] [--check] [--deb-folder DIR] [--build DIR]
#
#   --write            puts the measured figures into README.md
#   --check            exits 1 when a size in the README is more than 3% off
#                      the measured one (the build time is never compared)
#   --deb-folder DIR   takes the .deb from DIR (scripts/package.sh's output)
#                      instead of building the packages
#   --build DIR        takes the program from the build tree DIR instead of a
#                      first build (then no build time is measured); skipped
#                      (77) when DIR is not a RelWithDebInfo build
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
readme="$repo/README.md"
tolerance_percent=3
write=0 check=0 deb_folder="" build=""
while [ $# -gt 0 ]; do
  case $1 in
    --write) write=1 ;;
    --check) check=1 ;;
    --deb-folder) deb_folder=$2; shift ;;
    --build) build=$2; shift ;;
    *) sed -n '9,19s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
  shift
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The README's phrases that hold figures, each # a number. Words may be
# wrapped onto the next line anywhere in the README.
phrases=(
  "(# kB; # KiB installed)"
  "the program is # MB instead of # MB"
  "The first build takes # s of CPU time: about # min on two idle cores (measured without a compiler cache, in # s on # cores at a load average of # before and # after"
)
# readme_figures INDEX [NEW_NUMBER...]: prints the numbers of phrase INDEX in
# the README, one a line; with new numbers, writes them in place instead.
readme_figures() {
  local index=$1; shift
  PHRASE=${phrases[$index]} perl -0777 -e '
    my ($file, @new) = @ARGV;
    open my $in, "<", $file or die "$file: $!\n";
    my $text = do { local $/; <$in> };
    my $regex = join "([0-9][0-9.,]*)", map { my $p = quotemeta; $p =~ s/(\\ )+/\\s+/g; $p } split /#/, $ENV{PHRASE}, -1;
    $text =~ /$regex/ or die "README.md does not state \"$ENV{PHRASE}\"\n";
    if (!@new) { print "$_\n" for map { substr($text, $-[$_], $+[$_] - $-[$_]) } 1 .. $#-; exit 0; }
    @new == $#- or die "phrase \"$ENV{PHRASE}\" has " . $#- . " numbers\n";
    for my $i (reverse 1 .. $#-) { substr($text, $-[$i], $+[$i] - $-[$i]) = $new[$i - 1]; }
    open my $out, ">", $file or die "$file: $!\n";
    print $out $text;
  ' "$readme" "$@"
}
for i in "${!phrases[@]}"; do readme_figures "$i" >/dev/null; done

load() { awk '{ printf "%.1f", $1 }' /proc/loadavg; }
if [ -z "$build" ]; then
  # A fresh copy of what the checkout tracks, built as run.sh builds it.
  mkdir "$work/src"
  git -C "$repo" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$repo/$file" ]; then printf '%s\0' "$file"; fi; done |
    tar -C "$repo" --null --no-recursion -T - -cf - | tar -C "$work/src" -xf -
  echo "first build of the program, without a compiler cache, in $work/src/build"
  load_before=$(load)
  TIMEFORMAT='%R %U %S'
  { time CCACHE_DISABLE=1 bash "$work/src/scripts/build.sh" tempovane >"$work/build.log" 2>&1; } 2>"$work/time" ||
    { tail -n 30 "$work/build.log" >&2; echo "the first build failed" >&2; exit 1; }
  load_after=$(load)
  read -r real user system <"$work/time"
  build_seconds=$(printf '%.0f' "$real")
  cpu_seconds=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.0f", u + s }')
  build="$work/src/build"
fi
[ -f "$build/CMakeCache.txt" ] || { echo "$build is no CMake build tree" >&2; exit 1; }
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$build_type" != RelWithDebInfo ]; then
  echo "skipped: $build is a $build_type build; the README's program sizes are of RelWithDebInfo, as run.sh builds"
  exit 77
fi
program_bytes=$(stat -c %s "$build/ui/tempovane")
# Named by its component, the install leaves install_manifest.txt, the record
# of a real install that the README's uninstall lines read, as it is.
cmake --install "$build" --component Unspecified --strip --prefix "$work/prefix" >/dev/null
stripped_bytes=$(stat -c %s "$work/prefix/bin/tempovane")

if [ -z "$deb_folder" ]; then
  echo "building the packages (scripts/package.sh)"
  deb_folder="$work/deb"
  bash "$repo/scripts/package.sh" "$deb_folder" >"$work/package.log" 2>&1 ||
    { tail -n 30 "$work/package.log" >&2; exit 1; }
fi
deb=$(ls "$deb_folder"/tempovane_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n1 || true)
[ -n "$deb" ] || { echo "no tempovane .deb in $deb_folder" >&2; exit 1; }
deb_bytes=$(stat -c %s "$deb")
installed_kib=$(dpkg-deb -f "$deb" Installed-Size)

differences=0
# Prints one size beside the README's and counts it when it is too far off.
report() { # what measured readme unit decimals
  local verdict="ok"
  if ! awk -v m="$2" -v r="$3" -v t="$tolerance_percent" 'BEGIN { d = (r - m) / m * 100; exit !(d <= t && d >= -t) }'; then
    verdict="more than $tolerance_percent% off"
    differences=$((differences + 1))
  fi
  printf '%-36s %8s %-3s  README: %6s %-3s  %s\n' "$1" "$(printf "%.${5}f" "$2")" "$4" "$3" "$4" "$verdict"
}
mapfile -t deb_figures < <(readme_figures 0)
mapfile -t program_figures < <(readme_figures 1)
mapfile -t build_figures < <(readme_figures 2)
divide() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", a / b }'; }
deb_kb=$(divide "$deb_bytes" 1000)
stripped_mb=$(divide "$stripped_bytes" 1000000)
program_mb=$(divide "$program_bytes" 1000000)
echo "figures (kB = 1000 bytes, KiB = 1024, MB = 1000000; sizes within $tolerance_percent% match):"
report ".deb ($deb_bytes bytes)" "$deb_kb" "${deb_figures[0]}" kB 0
report "installed size" "$installed_kib" "${deb_figures[1]}" KiB 0
report "program, stripped ($stripped_bytes bytes)" "$stripped_mb" "${program_figures[0]}" MB 2
report "program, as built ($program_bytes bytes)" "$program_mb" "${program_figures[1]}" MB 1
if [ -n "${build_seconds:-}" ]; then
  # The CPU time shared by two cores, as on a small machine with nothing else
  # to do: a figure a reader can use whatever machine measured it.
  minutes=$(awk -v c="$cpu_seconds" 'BEGIN { m = int(c / 2 / 60 + 0.5); print (m < 1 ? 1 : m) }')
  echo "first build: $cpu_seconds s of CPU time, about $minutes min on two idle cores; took $build_seconds s on $(nproc) cores at a load average of $load_before before and $load_after after"
  echo "  README: ${build_figures[0]} s of CPU time, about ${build_figures[1]} min on two cores; ${build_figures[2]} s on ${build_figures[3]} cores at ${build_figures[4]} and ${build_figures[5]} (not compared)"
fi

if [ "$write" -eq 1 ]; then
  readme_figures 0 "$(printf '%.0f' "$deb_kb")" "$installed_kib"
  readme_figures 1 "$(printf '%.2f' "$stripped_mb")" "$(printf '%.1f' "$program_mb")"
  if [ -n "${build_seconds:-}" ]; then
    readme_figures 2 "$cpu_seconds" "$minutes" "$build_seconds" "$(nproc)" "$load_before" "$load_after"
  fi
  echo "wrote the figures into $readme"
fi
if [ "$check" -eq 1 ] && [ "$differences" -gt 0 ]; then
  echo "FAIL: $differences of the README's figures are more than $tolerance_percent% off; bash scripts/figures.sh --write measures them anew" >&2
  exit 1
fi
