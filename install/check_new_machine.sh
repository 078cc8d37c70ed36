#!/usr/bin/env bash
# The README's test command as a newcomer meets it: on a new Debian 12 system
# (a minimal root made by debootstrap, its apt sources the classic
# sources.list), root runs scripts/setup.sh, then an ordinary user runs
# `bash scripts/test.sh` in a copy of this checkout, which must pass (its
# skips named). Then that build, configured as a plain `cmake` build (its
# board folder the system's /var/games/tollivane), runs its whole suite as
# root, and that folder must be as it was: no test touches a board outside
# its build.
#
# Needs root and a Debian mirror, as the package check does; exits 77
# (skipped) with the reason where it cannot run. Works in
# build-new-machine/ of the checkout: its new system is made anew each run and
# removed at the end, and the logs stay there.
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=../scripts/strict.sh
source "$root/scripts/strict.sh"
skip() {
  echo "SKIPPED: $*"
  exit 77
}
# shellcheck source=new_system.sh
source "$root/install/new_system.sh"
work="$root/build-new-machine"
# Its new system with the Qt build packages and a build of the game: about 2.4 GB.
check_new_system_can_be_made "$work" 3500
# shellcheck source=check_report.sh
source "$root/install/check_report.sh"
# shellcheck source=shared_board.sh
source "$root/install/shared_board.sh"

trap remove_new_system EXIT
make_new_system "$work/root" "$work/debootstrap.log"

checkout=/home/newcomer/tollivane
inside useradd --create-home newcomer
mkdir -p "$new_system$checkout"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
  tar --null -T - -cf -) | tar -xf - -C "$new_system$checkout"
inside chown -R newcomer:newcomer /home/newcomer
inside install -d -o newcomer -g newcomer -m 0700 /tmp/runtime-newcomer

echo "== as root: bash scripts/setup.sh (its output in $work/setup.log)"
if inside bash "$checkout/scripts/setup.sh" >"$work/setup.log" 2>&1; then
  pass "scripts/setup.sh installs what the game needs from classic apt sources"
else
  tail -n 30 "$work/setup.log"
  fail "scripts/setup.sh"
fi

echo "== as an ordinary user: bash scripts/test.sh (its output in $work/test-as-newcomer.log)"
as_newcomer() {
  inside runuser -u newcomer -- /usr/bin/env -i HOME=/home/newcomer LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin XDG_RUNTIME_DIR=/tmp/runtime-newcomer "$@"
}
if as_newcomer bash -c "cd $checkout && bash scripts/test.sh" >"$work/test-as-newcomer.log" 2>&1; then
  pass "bash scripts/test.sh passes for an ordinary user ($(grep -c 'Skipped' "$work/test-as-newcomer.log" || true) skipped)"
  grep -A 20 '^The following tests did not run:' "$work/test-as-newcomer.log" | sed '/^$/q' || true
else
  grep -E '\*\*\*|FAIL' "$work/test-as-newcomer.log" | head -n 40
  tail -n 20 "$work/test-as-newcomer.log"
  fail "bash scripts/test.sh as an ordinary user"
fi

# The machine's board as an installed game leaves it, and what the plain
# build's suite may not change.
board=/var/games/tollivane
inside install -d -m "$TOLLIVANE_BOARD_FOLDER_MODE" "$board"
printf '[mainform]\r\nScore1=12345\r\nName1=KEEPER\r\nrace1=10\r\n' >"$new_system$board/fq33.ini"
inside install -m "$TOLLIVANE_BOARD_LOCK_MODE" /dev/null "$board/$TOLLIVANE_BOARD_LOCK_FILE"
board_state() {
  inside find "$board" -printf '%p %y %m %u:%g %s %T@ %C@\n' 2>&1 | sort || true
  inside sha256sum "$board/fq33.ini" 2>&1 || true
}
before="$(board_state)"
# The newcomer's build made a plain one: scripts/build.sh sets only the board
# folder, so with that setting taken away its configuration is a plain
# `cmake`'s, and only what the setting reaches is built again.
echo "== as root: a plain cmake build and its suite (its output in $work/plain-build.log)"
if inside bash -c "cd $checkout && cmake -U TOLLIVANE_SETTINGS_DIR -S . -B build >/dev/null &&
    grep -qx 'TOLLIVANE_SETTINGS_DIR:PATH=$board' build/CMakeCache.txt && cmake --build build -j \"\$(nproc)\" &&
    ctest --test-dir build -LE package -j \"\$(nproc)\"" >"$work/plain-build.log" 2>&1; then
  pass "a plain cmake build's suite passes as root"
else
  grep -E '\*\*\*|FAIL' "$work/plain-build.log" | head -n 40
  tail -n 20 "$work/plain-build.log"
  fail "a plain cmake build's suite"
fi
after="$(board_state)"
if [ "$before" = "$after" ]; then
  pass "the plain build's suite left the machine's board folder $board untouched"
else
  fail "the plain build's suite changed $board:"
  diff <(echo "$before") <(echo "$after") || true
fi
finish new_machine "a new Debian 12 system with classic apt sources sets up, and its tests pass as an ordinary user and leave the machine's board alone"
