#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running Ruvaru2 needs on Debian 12, only when
# something is missing. Extra package names may be given as arguments.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
  # The font and Qt's translation the program embeds, and the checks of its package.
  qt6-translations-l10n desktop-file-utils appstream dpkg-dev file
  # Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev does not pull in.
  qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev qt6-svg-dev
  # The end-to-end test: a private X server, a mouse and keyboard, screenshots,
  # the clipboard it reads the fields through, and the windows' true places
  # under a window manager (xwininfo, xprop).
  xvfb xauth xdotool imagemagick xclip x11-utils
  # The animation's encoder, and the checks of what it and the lab report write.
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev ffmpeg poppler-utils
  # The translations' tools, the package's own check, and a window manager for looking at it.
  qt6-l10n-tools lintian openbox
  # The screen reader's view of the desktop program: AT-SPI on a D-Bus
  # session of its own, and the file type's check.
  at-spi2-core python3-pyatspi dbus-daemon libglib2.0-bin shared-mime-info man-db
  # The desktop benchmark watches its windows through X DAMAGE.
  libxdamage-dev libxfixes-dev "$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
