# The layer check on small trees: each case is one file including one
# header, checked alone, and the check must tell it and fail exactly when
# the case is marked "told".
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<folder to make> -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.25)

set(cases
  # including file | included header | told?
  "core/rule.cpp|records/box.h|told"                 # the rules below what outlives a game
  "core/rule.cpp|window/layout.h|told"
  "core/rule.cpp|window/main_form.h|quiet"           # the form's declaration is below the rules
  "core/rule.cpp|window/components/label.h|quiet"
  "records/store.cpp|core/rule.h|quiet"
  "platform/file.cpp|board/rule.h|told"              # the bottom layer includes nothing above it
  "board/rule.cpp|platform/file.h|quiet"
  "board/rule.cpp|../core/points.h|told"             # relative to the including file: core/points.h
  "platform/sound/out.cpp|wave.h|quiet"              # platform/sound/wave.h, its own layer
  "window/components/label.cpp|window/main_form.h|told"
  "window/components/label.cpp|window/components/bevel.h|quiet"
  "window/main_form.h|core/rule.h|told"
  "window/main_form.h|window/components/label.h|quiet"
  "window/panels.cpp|records/store.h|quiet")

set(failures "")
set(case_number 0)

# Runs the check on a tree holding FILE, which includes HEADER, with the
# given known violations; sets status and out in the caller.
function(check_one file header known)
  math(EXPR number "${case_number} + 1")
  set(case_number ${number} PARENT_SCOPE)
  set(tree "${WORK}/case${number}")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${file}" "#include <vector>\n  #  include \"${header}\" // why\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${tree}" "-DKNOWN_VIOLATIONS=${known}" -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(fail what)
  set(failures "${failures}\n${what}" PARENT_SCOPE)
endfunction()

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 header)
  list(GET fields 2 verdict)
  check_one("${file}" "${header}" "")
  string(REGEX MATCHALL "[^\n]+ includes [^:\n]+" told "${out}")
  if(verdict STREQUAL "told")
    set(resolved "${header}")
    if(header MATCHES "^[.]")
      get_filename_component(folder "${file}" DIRECTORY)
      cmake_path(APPEND folder "${header}" OUTPUT_VARIABLE resolved)
      cmake_path(NORMAL_PATH resolved)
    endif()
    if(NOT told STREQUAL "${file} includes ${resolved}" OR status EQUAL 0)
      fail("${file} including ${header} should fail and be told once (status ${status}):\n${out}")
    endif()
  elseif(told OR NOT status EQUAL 0)
    fail("${file} including ${header} keeps to the layers (status ${status}):\n${out}")
  endif()
endforeach()

# A known violation passes; a known one that no longer occurs fails, so that
# the list cannot outlive its reasons.
check_one("core/rule.cpp" "window/layout.h" "core/rule.cpp|window/layout.h")
if(NOT status EQUAL 0)
  fail("a known violation should pass (status ${status}):\n${out}")
endif()
check_one("core/rule.cpp" "core/points.h" "core/rule.cpp|window/layout.h")
if(status EQUAL 0 OR NOT out MATCHES "core/rule.cpp no longer includes window/layout.h")
  fail("a known violation that no longer occurs should fail and be named (status ${status}):\n${out}")
endif()

if(failures)
  message(FATAL_ERROR "The layer check went wrong:${failures}")
endif()
message(STATUS "The layer check told each inclusion against the layers, and only those")
