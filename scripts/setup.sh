#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Tollivane
# needs. Does nothing when all of them are already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libpulse-dev
  libjpeg62-turbo-dev libmpg123-dev libxcb1-dev libxcb-damage0-dev
  libgtest-dev
  fonts-liberation2 fontconfig
  xvfb xauth xdotool openbox x11-xkb-utils pulseaudio pulseaudio-utils
  dbus-daemon at-spi2-core python3-pyatspi
  desktop-file-utils appstream groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
