#!/usr/bin/env bash
# Builds the Debian binary package of the game into build-package/ from the
# files of this checkout (those git tracks or would track), checks it with
# lintian, and prints the path of the .deb as its last line.
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/strict.sh"
bash "$root/scripts/setup.sh" >&2

# What packaging needs beyond building: debhelper, lintian, and the names
# the package's build dependencies use.
source "$root/scripts/packages.sh"
install_missing_packages debhelper dpkg-dev lintian libjpeg-dev

version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
out="$root/build-package"
source="$out/tollivane-$version"
rm -rf "$source" "$out"/tollivane_*
mkdir -p "$source"
# A copy, so that the build leaves the checkout as it was.
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
  tar --null -T - -cf -) | tar -xf - -C "$source"

jobs="$(nproc)"
[ "$jobs" -gt 4 ] && jobs=4
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc) >&2

changes="$(ls "$out"/tollivane_"$version"_*.changes)"
deb="$(ls "$out"/tollivane_"$version"_*.deb)"
lintian --fail-on error,warning --display-info "$changes" >&2
echo "$deb"
