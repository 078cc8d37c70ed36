# Fails when a file of the game includes a header from a layer above its own.
#   cmake -DROOT=<source tree> -P check_layers.cmake
# The layers, bottom to top (README, "How the code is laid out"); a file may
# include from its own layer and the layers below it:
#   1 platform/ (and platform/sound/)   our layer over Qt and Linux
#   2 board/                            the board's Qt-free code, shared with its writer
#   3 window/components/                the component kinds, and the colours and faces they are drawn with
#   4 window/main_form.h                the form's declaration
#   5 core/                             the rules
#   6 records/                          what outlives a game
#   7 window/                           layout, panels, events, accessibility, style
#   8 everything else                   main.cpp, tollivane-board/, tests/, bench/, tools/, fuzz/
# Every violation is told as "<file> includes <header>: <its layer> is below <the header's>".
cmake_minimum_required(VERSION 3.25)

# Inclusions from a layer above that are let stand for a time; each pair is
# "<file>|<header>". None stands now. A pair that no longer occurs must be
# taken out of the list, so that the list only ever shrinks. (The check's
# own test gives a list of its own in KNOWN_VIOLATIONS.)
if(NOT DEFINED KNOWN_VIOLATIONS)
  set(KNOWN_VIOLATIONS "")
endif()

set(layer_names "" platform board components "the form's declaration" core records window top)

function(layer_of path out)
  if(path MATCHES "^platform/")
    set(layer 1)
  elseif(path MATCHES "^board/")
    set(layer 2)
  elseif(path MATCHES "^window/components/")
    set(layer 3)
  elseif(path STREQUAL "window/main_form.h")
    set(layer 4)
  elseif(path MATCHES "^core/")
    set(layer 5)
  elseif(path MATCHES "^records/")
    set(layer 6)
  elseif(path MATCHES "^window/")
    set(layer 7)
  else()
    set(layer 8)
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# A header named from the top of the tree ("core/points.h") is taken as
# such; any other is relative to the including file.
function(resolve_include file header out)
  if(header MATCHES "^(platform|board|window|core|records)/")
    set(resolved "${header}")
  else()
    get_filename_component(folder "${file}" DIRECTORY)
    cmake_path(APPEND folder "${header}" OUTPUT_VARIABLE resolved)
    cmake_path(NORMAL_PATH resolved)
  endif()
  set(${out} "${resolved}" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "check_layers: ROOT must name the source tree, not '${ROOT}'")
endif()

file(GLOB_RECURSE files RELATIVE "${ROOT}" LIST_DIRECTORIES false
  "${ROOT}/platform/*" "${ROOT}/board/*" "${ROOT}/core/*" "${ROOT}/records/*" "${ROOT}/window/*")
list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
list(SORT files)

set(violations 0)
set(seen_known "")
foreach(file IN LISTS files)
  layer_of("${file}" own)
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    resolve_include("${file}" "${header}" resolved)
    layer_of("${resolved}" theirs)
    if(theirs LESS_EQUAL own)
      continue()
    endif()
    if("${file}|${resolved}" IN_LIST KNOWN_VIOLATIONS)
      list(APPEND seen_known "${file}|${resolved}")
      continue()
    endif()
    list(GET layer_names ${own} own_name)
    list(GET layer_names ${theirs} their_name)
    message(NOTICE "${file} includes ${resolved}: ${own_name} (layer ${own}) is below ${their_name} (layer ${theirs})")
    math(EXPR violations "${violations} + 1")
  endforeach()
endforeach()

foreach(pair IN LISTS KNOWN_VIOLATIONS)
  if(NOT pair IN_LIST seen_known)
    string(REPLACE "|" " no longer includes " told "${pair}")
    message(NOTICE "${told}: take it out of the known violations in check_layers.cmake")
    math(EXPR violations "${violations} + 1")
  endif()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} inclusion(s) against the layers")
endif()
message(STATUS "Every inclusion of ${ROOT} keeps to the layers")
