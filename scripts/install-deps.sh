#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Lumicor needs.
# Idempotent; run as root on Debian 12.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n
  libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
  libxlsxwriter-dev libzip-dev python3-openpyxl
  fonts-dejavu-core
  desktop-file-utils appstream groff-base lintian
)
# The Windows build of the platform file layer and the Wine its tests run under (console
# programs only: nothing Wine recommends is needed).
cross_packages=(g++-mingw-w64-x86-64 wine64)

missing_of() {
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_cross < <(missing_of "${cross_packages[@]}")
if ((${#missing[@]} + ${#missing_cross[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  if ((${#missing[@]})); then
    apt-get install -y "${missing[@]}"
  fi
  if ((${#missing_cross[@]})); then
    apt-get install -y --no-install-recommends "${missing_cross[@]}"
  fi
fi
