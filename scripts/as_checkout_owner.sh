# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

# Sourced by the scripts that build in the checkout.
#
# as_checkout_owner SCRIPT [ARGUMENT...]: when this runs as root through sudo
# on a checkout that belongs to the user who called sudo, runs SCRIPT again as
# that user (after the installing, which needed root, is done): the build
# leaves no root-owned files in the checkout, and the clock runs with the
# user's own settings. Otherwise returns and the caller goes on as it is.
as_checkout_owner() {
  [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] || return 0
  local checkout owner home
  checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  owner=$(stat -c %U "$checkout")
  [ "$owner" == "$SUDO_USER" ] || return 0
  home=$(getent passwd "$owner" | cut -d: -f6)
  echo "Going on as $owner, who owns $checkout."
  exec runuser -u "$owner" -- env HOME="$home" USER="$owner" LOGNAME="$owner" bash "$@"
}
