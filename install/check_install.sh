#!/usr/bin/env bash
# Installs the build into a staging folder, as a packager does, and checks the
# installed tree: every file in its place, both validators content, the man
# page clean, and the game started from the desktop entry's Exec line. Then
# installs it once more moved by --prefix and checks that all of it moved.
#
# Run by CTest (the install test), which sets: BUILD_DIR, STAGE_DIR, APP_ID,
# VERSION, PREFIX, BOARD_DIR, OWNERS_AT_INSTALL, SOURCE_DIR; BIN_DIR,
# DATA_ROOT, MAN_DIR, SOUND_MODULE, and HELPER and DRUMROLL (each empty when
# this build has none), all relative to the prefix.
source "$(dirname "$0")/../scripts/strict.sh"

# shellcheck source-path=SCRIPTDIR source=check_report.sh
source "$(dirname "$0")/check_report.sh"
# shellcheck source-path=SCRIPTDIR source=shared_board.sh
source "$(dirname "$0")/shared_board.sh"
need_file() {
  if [ -f "$1" ]; then pass "$2"; else fail "$2: $1 is missing"; fi
}

rm -rf "$STAGE_DIR"
DESTDIR="$STAGE_DIR" cmake --install "$BUILD_DIR"
staged() { echo "$STAGE_DIR$PREFIX/$1"; }

game="$(staged "$BIN_DIR")/tollivane"
if [ -x "$game" ]; then pass "program"; else fail "program: $game is missing or not executable"; fi

desktop="$(staged "$DATA_ROOT")/applications/$APP_ID.desktop"
metainfo="$(staged "$DATA_ROOT")/metainfo/$APP_ID.metainfo.xml"
man_page="$(staged "$MAN_DIR")/man6/tollivane.6"
need_file "$desktop" "desktop file"
need_file "$metainfo" "AppStream data"
need_file "$man_page" "man page"

# desktop-file-validate and groff exit 0 on warnings: any output counts.
passes_quietly() {
  local report
  report="$("$@" 2>&1)" && [ -z "$report" ] && return 0
  echo "$report"
  return 1
}
verify() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
verify "desktop-file-validate" passes_quietly desktop-file-validate "$desktop"
verify "appstreamcli validate --no-net" appstreamcli validate --no-net "$metainfo"
verify "man page renders without warnings" passes_quietly env LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$man_page"

# The three files name each other by the one id.
field() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(field Icon)" = "$APP_ID" ] || fail "desktop file's Icon is '$(field Icon)', not $APP_ID"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "AppStream id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
  fail "AppStream launchable is not $APP_ID.desktop"
newest_release="$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)"
[ "$newest_release" = "$VERSION" ] || fail "newest AppStream release is $newest_release, the project is $VERSION"
grep -q "^\.TH TOLLIVANE 6 .* \"Tollivane $VERSION\"" "$man_page" || fail "the man page does not name version $VERSION"
package_version="$(sed -n '1s/^tollivane (\([^)]*\)).*/\1/p' "$SOURCE_DIR/debian/changelog")"
[ "$package_version" = "$VERSION" ] || fail "debian/changelog's newest version is $package_version, the project is $VERSION"

# Every hicolor size, each PNG really of its folder's size.
icons="$(staged "$DATA_ROOT")/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x${size}/apps/$APP_ID.png"
  if [ ! -f "$png" ]; then
    fail "$size px icon missing"
    continue
  fi
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then fail "$size px icon is ${width}x${height}"; fi
done
need_file "$icons/scalable/apps/$APP_ID.svg" "scalable icon"

if [ -n "$DRUMROLL" ]; then need_file "$(staged "$DRUMROLL")" "drumroll.wav"; fi
need_file "$(staged "$SOUND_MODULE")" "sound module"

# The board folder always; owner and modes only where this run could set them.
board="$STAGE_DIR$BOARD_DIR"
if [ -d "$board" ]; then pass "board folder"; else fail "board folder $board is missing"; fi
granted=no
if [ "$OWNERS_AT_INSTALL" = ON ] && [ "$(id -u)" = 0 ] && getent group "$TOLLIVANE_GAMES_USER" >/dev/null; then granted=yes; fi
if [ -n "$HELPER" ]; then
  helper="$(staged "$HELPER")"
  if [ ! -f "$helper" ]; then
    fail "board writer: $helper is missing"
  elif [ "$granted" = yes ] && [ "$(stat -c '%U:%G %a' "$helper")" != "$writer_modes" ]; then
    fail "board writer is $(stat -c '%U:%G %a' "$helper"), not $writer_modes"
  else
    pass "board writer"
  fi
fi
if [ "$granted" = yes ]; then
  [ "$(stat -c '%U:%G %a' "$board")" = "$board_folder_modes" ] ||
    fail "board folder is $(stat -c '%U:%G %a' "$board"), not $board_folder_modes"
  lock="$board/$TOLLIVANE_BOARD_LOCK_FILE"
  [ "$(stat -c '%U:%G %a' "$lock")" = "$board_lock_modes" ] ||
    fail "board lock is $(stat -c '%U:%G %a' "$lock" 2>&1), not $board_lock_modes"
fi

# Start the game as the desktop does, from the Exec line, on a private X
# server, with a data folder of its own that already holds both lists (so no
# start-up report is shown). It is up once its window maps; SIGTERM then
# closes it as its close box does, so it must exit 0.
exec_line="$(field Exec)"
case "$exec_line" in *%*) fail "Exec line '$exec_line' has field codes this check does not expand" ;; esac
work="$(mktemp -d)"
cleanup() {
  [ -n "${x_server_pid:-}" ] && kill "$x_server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data/tollivane"
touch "$work/data/tollivane/flies.pkg" "$work/data/tollivane/flies.pgk"
# shellcheck source=../scripts/x_server.sh
source "$(dirname "$0")/../scripts/x_server.sh"
x_server_up=yes
start_x_server "$work/xvfb.log" 2>"$work/x_server_error" || x_server_up=no

start_and_close_game() {
  cd "$work"
  PATH="$(staged "$BIN_DIR"):$PATH"
  export PATH XDG_DATA_HOME="$work/data"
  unset QT_QPA_PLATFORM
  # Under AddressSanitizer: libxkbcommon-x11 hands strndup a keymap name with
  # no terminating NUL, which the strict string checks take for an overflow.
  if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
  # shellcheck disable=SC2086 # the Exec line is split into words, as the desktop does
  $exec_line &
  local pid=$!
  if ! wait_for_game_window "$pid" 30 >/dev/null; then
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      echo "no window within 30 s"
    else
      local status=0
      wait "$pid" || status=$?
      echo "the game ended with status $status before its window showed"
    fi
    return 1
  fi
  kill -TERM "$pid"
  if ! wait "$pid"; then
    echo "the game closed with status $?"
    return 1
  fi
  # Started from the menu, the lists stay in the player's data folder.
  if [ -e "$work/flies.pkg" ] || [ -e "$work/flies.pgk" ]; then
    echo "the lists were written to the folder the game was started from"
    return 1
  fi
}
if [ "$x_server_up" = no ]; then
  fail "$(cat "$work/x_server_error")"
elif (start_and_close_game); then
  pass "the desktop entry's Exec line '$exec_line' starts the game, and it closes cleanly"
else
  fail "the game started from the Exec line '$exec_line' did not run and close cleanly"
fi

# Moved by --prefix, everything but the board folder lands under the new
# prefix, and the man page names the folders where they landed.
moved_prefix=/opt/tollivane-moved
moved_stage="$STAGE_DIR-moved"
rm -rf "$moved_stage"
DESTDIR="$moved_stage" cmake --install "$BUILD_DIR" --prefix "$moved_prefix" >/dev/null
outside="$(cd "$moved_stage" && find . ! -type d | sed 's/^\.//' |
  grep -v -e "^$moved_prefix/" -e "^$BOARD_DIR/" || true)"
if [ -z "$outside" ]; then
  pass "--prefix $moved_prefix moves every file"
else
  fail "installed outside --prefix $moved_prefix: $outside"
fi
moved_man="$moved_stage$moved_prefix/$MAN_DIR/man6/tollivane.6"
if [ -n "$HELPER" ] && ! groff -man -Tascii -rLL=2000n -P-cbou "$moved_man" 2>/dev/null | grep -qF "$moved_prefix/$HELPER"; then
  fail "the moved man page does not name $moved_prefix/$HELPER"
fi

finish install "installed tree is complete and valid"
