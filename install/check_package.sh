#!/usr/bin/env bash
# Installs the Debian package on a new Debian 12 system (a minimal root made
# by debootstrap) as a user would, with `apt install ./<deb>`, and checks that
# apt pulled in everything the game needs: the game starts on an X server and
# closes cleanly, a player enters a score through the board writer, and
# `apt purge` leaves nothing of the package behind.
#
#   check_package.sh [<deb>]    without a .deb, builds one with scripts/package.sh
#
# Needs root (debootstrap, chroot) and a Debian mirror, taken from this
# machine's apt sources; exits 77 (skipped) with the reason where it cannot
# run. Works in build-package/ of the checkout: its new system is made anew
# each run and removed at the end, and the logs stay there.
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=../scripts/strict.sh
source "$root/scripts/strict.sh"
# shellcheck source=../scripts/x_server.sh
source "$root/scripts/x_server.sh"

skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup.sh installs it)"
done

# shellcheck source=new_system.sh
source "$root/install/new_system.sh"
work="$root/build-package"
# The package's build and its new system with the game installed: 1.2 GB.
check_new_system_can_be_made "$work" 1500

deb="${1:-}"
if [ -z "$deb" ]; then
  echo "== bash scripts/package.sh (its output in $work/package.log)"
  if ! deb="$(bash "$root/scripts/package.sh" 2>"$work/package.log" | tail -n 1)"; then
    tail -n 40 "$work/package.log"
    echo "FAIL: scripts/package.sh"
    exit 1
  fi
  grep -E '^[EWI]: ' "$work/package.log" || true # lintian's verdicts
fi
[ -f "$deb" ] || { echo "FAIL: no package at '$deb'"; exit 1; }

system="$work/root"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  remove_new_system
}
trap cleanup EXIT

# shellcheck source-path=SCRIPTDIR source=check_report.sh
source "$(dirname "$0")/check_report.sh"
# shellcheck source-path=SCRIPTDIR source=shared_board.sh
source "$(dirname "$0")/shared_board.sh"
player=(chroot --userspec=player:player "$system" /usr/bin/env -i HOME=/home/player
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/games XDG_RUNTIME_DIR=/tmp/runtime-player)
as_player() { "${player[@]}" "$@"; }
apt_inside() { inside DEBIAN_FRONTEND=noninteractive apt-get -q -y "$@"; }

make_new_system "$system" "$work/debootstrap.log"
inside useradd --create-home player
inside install -d -o player -g player -m 0700 /tmp/runtime-player
cp "$deb" "$system/tmp/"
package="/tmp/$(basename "$deb")"

# shellcheck source=../debian/folders
source "$root/debian/folders"
writer="/usr/$HELPERDIR/tollivane-board"
board="$BOARD_DIR"

# Every path of the system but the users' own files, the logs and the
# caches, with its type, mode and owner; dpkg's own records are checked
# through dpkg.
snapshot() {
  inside find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /home -o -path /root \
    -o -path /var/log -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg \) -prune \
    -o -printf '%p %y %m %u:%g\n' | sort
}

echo "== apt install ./$(basename "$deb")"
if apt_inside install "$package" >"$work/install.log" 2>&1; then
  pass "apt installs the package and what it needs ($(grep -c '^Setting up' "$work/install.log") packages set up)"
else
  tail -n 30 "$work/install.log"
  fail "apt install"
fi
for needed in fonts-liberation2 qt6-wayland; do
  if inside dpkg-query -W -f='${Status}' "$needed" 2>/dev/null | grep -q "install ok installed"; then
    pass "$needed installed with the game"
  else
    fail "$needed was not installed with the game"
  fi
done
owned_files="$(inside dpkg-query -L tollivane)"
sound_module="$(grep '/tollivane-sound\.so$' <<<"$owned_files")"
for program in "/usr/$BINDIR/tollivane" "$writer" "$sound_module"; do
  unresolved="$(inside ldd "$program" 2>&1 | grep 'not found' || true)"
  if [ -z "$unresolved" ]; then pass "every library of $program is there"; else fail "$program lacks: $unresolved"; fi
done

expect_modes() {
  local got
  got="$(inside stat -c '%U:%G %a' "$2" 2>&1)"
  if [ "$got" = "$3" ]; then pass "$1 $3"; else fail "$1 is $got, not $3"; fi
}
expect_modes "board writer" "$writer" "$writer_modes"
expect_modes "board folder" "$board" "$board_folder_modes"
expect_modes "board lock" "$board/$TOLLIVANE_BOARD_LOCK_FILE" "$board_lock_modes"

# The game as a player starts it from the menu's command, on an X server of
# its own, with both lists in place in the player's data folder (where the
# menu's --data-folder keeps them) so that no first-run report is shown. It
# is up once its window maps; SIGTERM closes it as its close box does.
start_game() {
  start_x_server "$work/xvfb.log" || return 1
  xvfb_pid=$x_server_pid
  as_player sh -c 'd="$HOME/.local/share/tollivane" && mkdir -p "$d" && cd "$d" && touch flies.pkg flies.pgk'
  local exec_line
  exec_line="$(sed -n 's/^Exec=//p' "$system/usr/share/applications/io.github.tollivane.Tollivane.desktop")"
  # shellcheck disable=SC2086 # the Exec line is split into words, as the desktop does
  # exec all the way down, so that $! is the game itself
  (exec "${player[@]}" DISPLAY="$DISPLAY" sh -c 'cd && exec "$@"' sh $exec_line) 2>"$work/game.err" &
  local game=$! shown=no
  if wait_for_game_window "$game" 15 >/dev/null; then shown=yes; else echo "no window within 15 s"; fi
  kill -TERM "$game" 2>/dev/null || true
  local status=0
  wait "$game" || status=$?
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  unset DISPLAY
  [ -s "$work/game.err" ] && sed 's/^/  game: /' "$work/game.err"
  [ "$shown" = yes ] && [ "$status" -eq 0 ]
}
if start_game; then pass "the game starts from its desktop entry as a player and closes cleanly"; else fail "the game did not start and close cleanly"; fi

# The one write a player makes to the shared folder.
if as_player "$writer" 12345 PLAYER 10 && inside grep -rq PLAYER "$board"; then
  pass "a player's score entered through the board writer"
else
  fail "the board writer did not enter a player's score: $(inside ls -la "$board" 2>&1)"
fi

purge_and_check() {
  if ! apt_inside purge tollivane >"$work/purge.log" 2>&1; then
    tail -n 20 "$work/purge.log"
    fail "apt purge"
  fi
  local status
  status="$(inside dpkg-query -W -f='${db:Status-Abbrev}' tollivane 2>/dev/null || true)"
  case "$status" in "" | un* | pn*) ;; *) fail "dpkg still has the package as '$status' after purge" ;; esac
  if inside dpkg-statoverride --list "$writer" >/dev/null; then fail "the writer's owner and mode outlive the purge"; fi
  local left
  left="$(while read -r path; do
    if [ -e "$system$path" ] && ! [ -d "$system$path" ]; then echo "$path"; fi
  done <<<"$owned_files")"
  # No package of a new system has the board's parent (/var/games): the game
  # made it, and takes it away.
  for folder in "$board" "$(dirname "$board")" "/usr/$HELPERDIR" "/usr/$DATADIR" /usr/share/doc/tollivane; do
    if [ -e "$system$folder" ]; then left+=" $folder"; fi
  done
  if [ -n "${left// /}" ]; then fail "left after purge: $left"; else pass "apt purge removes every file, the board and the writer's mode"; fi
}
echo "== apt purge tollivane"
purge_and_check
# The system as it is with the game's dependencies but not the game: a
# second install, a game and a purge must bring it back exactly.
after_purge="$(snapshot)"
echo "== apt install ./$(basename "$deb") again on the same system, a game, apt remove and apt purge"
if apt_inside install "$package" >"$work/install-again.log" 2>&1; then
  pass "installed again"
else
  tail -n 30 "$work/install-again.log"
  fail "apt install, the second time"
fi
start_game || fail "the game did not start, the second time"
as_player "$writer" 23456 SECOND 10 || fail "the board writer did not enter a score, the second time"
# Removed but not purged, the game keeps its board for a later install.
apt_inside remove tollivane >"$work/remove.log" 2>&1 || { tail -n 20 "$work/remove.log"; fail "apt remove"; }
if inside grep -rq SECOND "$board" && inside dpkg-statoverride --list "$writer" >/dev/null; then
  pass "apt remove keeps the board and the writer's owner and mode"
else
  fail "apt remove took the board or the writer's owner and mode away"
fi
purge_and_check
changed="$(diff <(echo "$after_purge") <(snapshot) || true)"
if [ -z "$changed" ]; then
  pass "the system after install, a game and purge is as it was before the install"
else
  fail "install, a game and purge changed the system:"
  echo "$changed" | head -n 40
fi
finish package "the package installs on a new Debian 12 system with everything it needs, runs, and purges clean"
