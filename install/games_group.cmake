# Runs at install time, after the files are in place. Gives the board writer
# and the shared board folder to the user and group games: the writer runs
# set-user-id and set-group-id games, and the folder is writable by games
# alone. The writer replaces the board by renaming a new file over it, so the
# board belongs to whoever the writer runs as: with set-group-id alone it
# would belong to the last player who entered a score, who could then rewrite
# it at will; and a writer that is wholly games cannot be stopped by the
# player who started it while it holds the board's lock. Only root can do this; anyone else gets an otherwise complete
# install and a note of the commands to run as root.
#
# Set by the install(CODE) before this script: TOLLIVANE_INSTALLED_HELPER
# (relative to the install prefix; empty when the writer is not built) and
# TOLLIVANE_BOARD_DIR. A package whose maintainer scripts do this instead
# configures with TOLLIVANE_OWNERS_AT_INSTALL=OFF, which leaves this out.
#
# Under DESTDIR the same is done in the staging folder when run as root (as
# under fakeroot), so that a package carries the owner and the modes.

include(${CMAKE_CURRENT_LIST_DIR}/shared_board.cmake)
set(owner ${TOLLIVANE_GAMES_USER}:${TOLLIVANE_GAMES_USER})

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND getent group ${TOLLIVANE_GAMES_USER} RESULT_VARIABLE no_games_group OUTPUT_QUIET)
execute_process(COMMAND getent passwd ${TOLLIVANE_GAMES_USER} RESULT_VARIABLE no_games_user OUTPUT_QUIET)
set(can_grant FALSE)
if(uid STREQUAL "0" AND no_games_group EQUAL 0 AND no_games_user EQUAL 0)
  set(can_grant TRUE)
endif()

function(run_or_fail)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE why)
  if(failed)
    message(FATAL_ERROR "'${ARGN}' failed: ${why}")
  endif()
endfunction()

function(give_to_games path mode)
  run_or_fail(chown ${owner} "${path}")
  run_or_fail(chmod ${mode} "${path}")
endfunction()

function(note_skipped what commands)
  if(uid STREQUAL "0")
    set(reason "there is no user and group ${TOLLIVANE_GAMES_USER} on this machine")
  else()
    set(reason "only root can give files to the user ${TOLLIVANE_GAMES_USER}")
  endif()
  message(NOTICE "-- Skipped: ${what}, because ${reason}. As root, run:\n     ${commands}")
endfunction()

if(TOLLIVANE_INSTALLED_HELPER)
  set(helper "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TOLLIVANE_INSTALLED_HELPER}")
  if(can_grant)
    give_to_games("${helper}" ${TOLLIVANE_WRITER_MODE})
    message(STATUS "Set-user-id and set-group-id ${TOLLIVANE_GAMES_USER}: ${helper}")
  else()
    note_skipped("making the board writer set-user-id ${TOLLIVANE_GAMES_USER}"
      "chown ${owner} '${helper}' && chmod ${TOLLIVANE_WRITER_MODE} '${helper}'")
  endif()
endif()

set(board "$ENV{DESTDIR}${TOLLIVANE_BOARD_DIR}")
if(IS_SYMLINK "${board}")
  message(FATAL_ERROR "The board folder ${board} is a symbolic link; refusing to change its owner or mode")
endif()
# The board's lock is made here, with its owner and mode, so that no
# player's umask decides its mode.
set(lock "${board}/${TOLLIVANE_BOARD_LOCK_FILE}")
if(IS_SYMLINK "${lock}")
  message(FATAL_ERROR "The board's lock ${lock} is a symbolic link; refusing to change its owner or mode")
endif()
if(can_grant)
  file(MAKE_DIRECTORY "${board}")
  give_to_games("${board}" ${TOLLIVANE_BOARD_FOLDER_MODE})
  file(TOUCH "${lock}")
  give_to_games("${lock}" ${TOLLIVANE_BOARD_LOCK_MODE})
  message(STATUS "Board folder, ${owner} ${TOLLIVANE_BOARD_FOLDER_MODE}, with its lock, ${TOLLIVANE_BOARD_LOCK_MODE}: ${board}")
elseif(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
  file(MAKE_DIRECTORY "${board}")
  file(TOUCH "${lock}")
  run_or_fail(chmod ${TOLLIVANE_BOARD_LOCK_MODE} "${lock}")
  message(STATUS "Board folder: ${board} (the package sets ${owner} ${TOLLIVANE_BOARD_FOLDER_MODE}, and ${TOLLIVANE_BOARD_LOCK_MODE} for ${TOLLIVANE_BOARD_LOCK_FILE})")
else()
  note_skipped("making the board folder ${board} and its lock"
    "install -d -o ${TOLLIVANE_GAMES_USER} -g ${TOLLIVANE_GAMES_USER} -m ${TOLLIVANE_BOARD_FOLDER_MODE} '${board}' && install -o ${TOLLIVANE_GAMES_USER} -g ${TOLLIVANE_GAMES_USER} -m ${TOLLIVANE_BOARD_LOCK_MODE} /dev/null '${lock}'")
endif()
