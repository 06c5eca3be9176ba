# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

# Sourced before lib.sh by a test that talks to desktop services: runs the
# test again on a session bus of its own (dbus-run-session), so that nothing
# reaches the session it was started from. A tool it needs that is missing
# skips it. With PRIVATE_BUS_CONFIG, the bus has that configuration.
on_private_bus() { # tool... -- script argument...
  [ -n "${TEMPOVANE_PRIVATE_BUS:-}" ] && return 0
  while [ "$1" != -- ]; do
    command -v "$1" >/dev/null || { echo "SKIP: no $1"; exit 77; }
    shift
  done
  shift
  local config=()
  [ -n "${PRIVATE_BUS_CONFIG:-}" ] && config=(--config-file "$PRIVATE_BUS_CONFIG")
  TEMPOVANE_PRIVATE_BUS=1 exec dbus-run-session "${config[@]}" -- bash "$@"
}
