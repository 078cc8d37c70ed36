# Runs at install time, after the files are in place. Gives the board writer
# and the shared board folder to the group games, as Debian does for games'
# score files: the writer runs set-group-id games, and the folder is writable
# by that group and by no other user. Only root can do this; anyone else gets
# an otherwise complete install and a note of the commands to run as root.
#
# Set by the install(CODE) before this script: TOLLIVANE_INSTALLED_HELPER
# (empty when the writer is not built) and TOLLIVANE_BOARD_DIR.
#
# Under DESTDIR the same is done in the staging folder when run as root (as
# under fakeroot), so that a package carries the owner and the modes.

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND getent group games RESULT_VARIABLE no_games_group OUTPUT_QUIET)
set(can_grant FALSE)
if(uid STREQUAL "0" AND no_games_group EQUAL 0)
  set(can_grant TRUE)
endif()

function(run_or_fail)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE why)
  if(failed)
    message(FATAL_ERROR "'${ARGN}' failed: ${why}")
  endif()
endfunction()

function(note_skipped what commands)
  if(uid STREQUAL "0")
    set(reason "there is no group games on this machine")
  else()
    set(reason "only root can give files to the group games")
  endif()
  message(NOTICE "-- Skipped: ${what}, because ${reason}. As root, run:\n     ${commands}")
endfunction()

if(TOLLIVANE_INSTALLED_HELPER)
  set(helper "$ENV{DESTDIR}${TOLLIVANE_INSTALLED_HELPER}")
  if(can_grant)
    run_or_fail(chgrp games "${helper}")
    run_or_fail(chmod 2755 "${helper}")
    message(STATUS "Set-group-id games: ${helper}")
  else()
    note_skipped("making the board writer set-group-id games"
      "chgrp games '${helper}' && chmod 2755 '${helper}'")
  endif()
endif()

set(board "$ENV{DESTDIR}${TOLLIVANE_BOARD_DIR}")
if(IS_SYMLINK "${board}")
  message(FATAL_ERROR "The board folder ${board} is a symbolic link; refusing to change its owner or mode")
endif()
if(can_grant)
  file(MAKE_DIRECTORY "${board}")
  run_or_fail(chown root:games "${board}")
  run_or_fail(chmod 0775 "${board}")
  message(STATUS "Board folder, root:games 0775: ${board}")
elseif(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
  file(MAKE_DIRECTORY "${board}")
  message(STATUS "Board folder: ${board} (the package sets root:games 0775)")
else()
  note_skipped("making the board folder ${board}"
    "install -d -o root -g games -m 0775 '${board}'")
endif()
