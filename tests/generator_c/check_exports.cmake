# Usage: cmake -DLIBRARY=<lib> -DNM=<nm> -DREADELF=<readelf> [-DSANITIZED=ON] -P check_exports.cmake
# The library's defined dynamic symbols are exactly the 24 record functions, and it
# needs nothing beyond rosidl_runtime_c, rcutils and libc.

set(expected_symbols)
foreach(message Request Response)
  foreach(suffix init fini create destroy are_equal copy)
    list(APPEND expected_symbols
      velmora__srv__GetVisualTopics_${message}__${suffix}
      velmora__srv__GetVisualTopics_${message}__Sequence__${suffix})
  endforeach()
endforeach()
list(SORT expected_symbols)

# Runs `tool` with `args` and the library; its standard output lands in `out`.
function(inspect out tool)
  execute_process(COMMAND ${tool} ${ARGN} ${LIBRARY}
    OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${tool} failed on ${LIBRARY}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

inspect(nm_output ${NM} -D --defined-only --format=posix)
string(REGEX MATCHALL "[^\n]+" nm_lines "${nm_output}")
set(symbols)
foreach(line ${nm_lines})
  string(REGEX REPLACE " .*" "" name "${line}")
  list(APPEND symbols ${name})
endforeach()
list(SORT symbols)
if(NOT symbols STREQUAL expected_symbols)
  set(unexpected ${symbols})
  list(REMOVE_ITEM unexpected ${expected_symbols})
  set(missing ${expected_symbols})
  list(REMOVE_ITEM missing ${symbols})
  message(FATAL_ERROR "exported symbols differ\n  unexpected: ${unexpected}\n  missing: ${missing}")
endif()

inspect(readelf_output ${READELF} -d)
string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" needed_lines "${readelf_output}")
set(needed)
foreach(line ${needed_lines})
  string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${line}")
  # Sanitizer builds add their runtimes.
  if(SANITIZED AND name MATCHES "^lib(a|ub|t)san\\.so")
    continue()
  endif()
  string(REGEX REPLACE "\\.so.*" "" stem "${name}")
  list(APPEND needed ${stem})
endforeach()
list(SORT needed)
set(expected_needed libc librcutils librosidl_runtime_c)
if(NOT needed STREQUAL expected_needed)
  message(FATAL_ERROR "NEEDED entries are '${needed}', expected '${expected_needed}'")
endif()
