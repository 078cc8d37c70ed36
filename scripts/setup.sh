#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Tollivane
# needs. Does nothing when all of them are already there.
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/packages.sh"

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libpulse-dev
  libjpeg62-turbo-dev libmpg123-dev libxcb1-dev libxcb-damage0-dev
  libgtest-dev
  fonts-liberation2 fontconfig
  xvfb xauth xdotool xclip openbox x11-xkb-utils pulseaudio pulseaudio-utils
  dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher espeak-ng
  desktop-file-utils appstream groff-base
)
install_missing_packages "${packages[@]}"
