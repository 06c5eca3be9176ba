#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The program as built speaks the user's language from its catalogues beside
# it: --help and a refusal under each shipped language's locale, and under
# the C locale and English exactly what it says without any catalogue.
program=$1
source "$(dirname "$0")/lib.sh"

said() { # locale language arguments... -> standard output and error, joined
  local locale=$1 language=$2
  shift 2
  env LC_ALL="$locale" LANGUAGE="$language" "$program" "$@" 2>&1 || true
}

english_help=$(said C "" --help)
english_refusal=$(said C "" --for x)
check_match "the C locale's help" "^Usage: tempovane " "$english_help"
check_eq "the C locale's refusal" \
  "tempovane: --for 'x': expected a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00" \
  "$english_refusal"
for locale in C.UTF-8 POSIX en_US.UTF-8 en_GB.UTF-8; do
  check_eq "$locale: the help as in English" "$english_help" "$(said "$locale" "" --help)"
  check_eq "$locale: the refusal as in English" "$english_refusal" "$(said "$locale" "" --for x)"
done
# LANGUAGE is not heeded under the C locale, and English first wins.
check_eq "C.UTF-8 with LANGUAGE=de" "$english_refusal" "$(said C.UTF-8 de --for x)"
check_eq "de_DE with LANGUAGE=en:de" "$english_refusal" "$(said de_DE.UTF-8 en:de --for x)"

while IFS='|' read -r locale help refusal; do
  check_match "$locale: help" "^$help" "$(said "$locale" "" --help)"
  check_match "$locale: refusal" "^tempovane: --for 'x'$refusal" "$(said "$locale" "" --for x)"
done <<'TABLE'
de_DE.UTF-8|Aufruf: |: erwartet wird eine Dauer
de_AT.UTF-8|Aufruf: |: erwartet wird eine Dauer
fr_FR.UTF-8|Usage : | ; attendu : une durée
fr_CA.UTF-8|Usage : | ; attendu : une durée
es_ES.UTF-8|Uso: |: se esperaba una duración
TABLE
check_match "LANGUAGE=es:fr under de_DE" "^tempovane: --for 'x': se esperaba" "$(said de_DE.UTF-8 es:fr --for x)"
finish
