# The shared board's files as an install leaves them, in one place: the
# game's code (platform/build_config.h), the install (games_group.cmake), the
# Debian maintainer scripts (debian/*.in), the man page and the checks of an
# installed tree and of the package take them from here.
set(TOLLIVANE_GAMES_USER games)      # owner and group of the writer, the folder and the lock
set(TOLLIVANE_WRITER_MODE 6755)      # set-user-id and set-group-id
set(TOLLIVANE_BOARD_FOLDER_MODE 0755)
set(TOLLIVANE_BOARD_LOCK_FILE fq33.lock)
set(TOLLIVANE_BOARD_LOCK_MODE 0660)
