#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the courseware and the headless tests need,
# skipping the ones already present. Uses sudo when not run as root.
set -euo pipefail
packages=(
  cmake g++ make pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev libxcb-randr0-dev libxcb-xtest0-dev libfontconfig-dev
  libbenchmark-dev
  libxlsxwriter-dev qt6-tools-dev qt6-l10n-tools unzip
  fonts-liberation2 fontconfig
  desktop-file-utils appstream dpkg-dev help2man lintian
  xvfb xauth openbox poppler-utils dbus-daemon
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
