#!/usr/bin/env bash
# Writes the man page for folders as long and as odd as a configuration may
# give, and checks that groff renders it without a warning and shows every
# folder as it is.
#   check_man_page.sh <install source folder> <work folder> <version>
source "$(dirname "$0")/../scripts/strict.sh"
source_dir=$1
work=$2
version=$3
rm -rf "$work"
mkdir -p "$work"

long_name="$(printf 'scores%.0s' $(seq 30))"
cases=(
  "/var/games/tollivane|/usr/lib/games/tollivane/tollivane-board|/usr/share/games/tollivane|/usr/lib/x86_64-linux-gnu/tollivane"
  "/home/player-one/$long_name/board|/opt/a/$long_name/$long_name/libexec/tollivane/tollivane-board|/srv/my games/share|/opt/x\\y/\"lib\"/tollivane"
)
# shellcheck source-path=SCRIPTDIR source=check_report.sh
source "$(dirname "$0")/check_report.sh"
for i in "${!cases[@]}"; do
  IFS='|' read -r settings helper data module <<<"${cases[$i]}"
  page="$work/tollivane-$i.6"
  cmake "-DMAN_IN=$source_dir/tollivane.6.in" "-DMAN_OUT=$page" "-DPROJECT_VERSION=$version" \
    "-DSETTINGS_DIR=$settings" "-DHELPER_PATH=$helper" "-DDATA_DIR=$data" "-DMODULE_DIR=$module" \
    -P "$source_dir/man_page.cmake"
  warnings="$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)"
  if [ -n "$warnings" ]; then
    fail "case $i: groff warns:"
    echo "$warnings"
  fi
  # On a line wide enough for any of them, every folder reads as configured.
  text="$(LC_ALL=C.UTF-8 groff -man -Tascii -rLL=2000n -P-cbou "$page" 2>/dev/null)"
  for path in "$settings/fq33.ini" "$settings/fq33.lock" "$helper" "$data" "$module/tollivane-sound.so"; do
    if ! grep -qF -- "$path" <<<"$text"; then
      fail "case $i: the page does not show $path"
    fi
  done
done
finish "man page" "man page: no warning, every folder shown, in ${#cases[@]} configurations"
