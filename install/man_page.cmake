# Writes the man page with the folders of one install in it. Run at install
# time, when the prefix is known (`cmake --install --prefix` may change it),
# and by the man page's own test with paths chosen to be awkward:
#
#   cmake -DMAN_IN=... -DMAN_OUT=... -DPROJECT_VERSION=... -DSETTINGS_DIR=...
#         -DHELPER_PATH=... -DDATA_DIR=... -DMODULE_DIR=... -P man_page.cmake

# A path as roff text: backslashes, hyphens, spaces and quotes escaped, and a
# break allowed after every slash and inside long names, so that no path is
# ever too long for its line.
function(roff_path var path)
  set(text "")
  set(run 0)
  string(LENGTH "${path}" length)
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${path}" ${i} 1 c)
    math(EXPR run "${run} + 1")
    if(c STREQUAL "/" OR run EQUAL 20)
      set(break "\\:")
      set(run 0)
    else()
      set(break "")
    endif()
    if(c STREQUAL "\\")
      set(c "\\e")
    elseif(c STREQUAL "-")
      set(c "\\-")
    elseif(c STREQUAL " ")
      set(c "\\ ")
    elseif(c STREQUAL "\"")
      set(c "\\(dq")
    endif()
    string(APPEND text "${c}${break}")
    math(EXPR i "${i} + 1")
  endwhile()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The board's owner, its lock's name and mode.
include(${CMAKE_CURRENT_LIST_DIR}/shared_board.cmake)
roff_path(MAN_SETTINGS_DIR "${SETTINGS_DIR}")
roff_path(MAN_HELPER_PATH "${HELPER_PATH}")
roff_path(MAN_DATA_DIR "${DATA_DIR}")
roff_path(MAN_MODULE_DIR "${MODULE_DIR}")
configure_file("${MAN_IN}" "${MAN_OUT}" @ONLY)
