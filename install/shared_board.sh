# Sourced by the checks of an installed tree: the board's owner, modes and
# lock name from install/shared_board.cmake, as shell variables of the same
# names, so that the checks expect what the install was told to do.
while read -r name value; do
  printf -v "$name" '%s' "$value"
done < <(sed -n 's/^set(\(TOLLIVANE_[A-Z_]*\) \([^ )]*\)).*/\1 \2/p' "$(dirname "${BASH_SOURCE[0]}")/shared_board.cmake")
# A mode as `stat -c %a` shows it: 0660 is 660.
shown_mode() { printf '%o' "$((8#$1))"; }
# OWNER:GROUP MODE, as the checks compare them.
writer_modes="$TOLLIVANE_GAMES_USER:$TOLLIVANE_GAMES_USER $(shown_mode "$TOLLIVANE_WRITER_MODE")"
board_folder_modes="$TOLLIVANE_GAMES_USER:$TOLLIVANE_GAMES_USER $(shown_mode "$TOLLIVANE_BOARD_FOLDER_MODE")"
board_lock_modes="$TOLLIVANE_GAMES_USER:$TOLLIVANE_GAMES_USER $(shown_mode "$TOLLIVANE_BOARD_LOCK_MODE")"
