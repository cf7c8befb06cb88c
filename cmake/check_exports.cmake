# Copyright 2026 velmora maintainers
#
# Licensed under the Apache License, Version 2.0 (the "License");
# you may not use this file except in compliance with the License.
# You may obtain a copy of the License at
#
#     http://www.apache.org/licenses/LICENSE-2.0
#
# Unless required by applicable law or agreed to in writing, software
# distributed under the License is distributed on an "AS IS" BASIS,
# WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
# See the License for the specific language governing permissions and
# limitations under the License.

# cmake -DLIBRARY=<file> -DEXPECTED=<file> -DNEEDED=<lib;...> [-DINTERNAL=<file>]
#       [-DRUNPATH=<path>] -DNM=<nm> -DREADELF=<readelf> -DSANITIZED=<bool> -P check_exports.cmake
#
# The library's defined dynamic symbols, demangled, are exactly the lines of EXPECTED; each
# line of INTERNAL is a local symbol of its full symbol table; its NEEDED entries, without
# version suffixes, are exactly NEEDED (a sanitizer build may add its runtimes and the
# system libraries they pull in);
# with RUNPATH, that is its one RUNPATH and it has no RPATH; no RUNPATH or RPATH has an
# empty entry.

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/search_paths.cmake)

function(run_tool out)
  execute_process(COMMAND ${ARGN} ${LIBRARY} OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed on ${LIBRARY}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# nm lines are "<address> <type> <name>"; demangled names may hold spaces but no semicolons.
function(symbols_of out type_pattern)
  run_tool(listing ${NM} -C --defined-only ${ARGN})
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(names)
  foreach(line ${lines})
    if(line MATCHES "^[0-9a-f]+ ${type_pattern} (.+)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(report_difference what actual expected)
  set(unexpected ${actual})
  set(missing ${expected})
  if(expected)
    list(REMOVE_ITEM unexpected ${expected})
  endif()
  if(actual)
    list(REMOVE_ITEM missing ${actual})
  endif()
  if(unexpected OR missing)
    string(REPLACE ";" "\n    " unexpected "${unexpected}")
    string(REPLACE ";" "\n    " missing "${missing}")
    message(SEND_ERROR "${what} of ${LIBRARY} differ\n  unexpected:\n    ${unexpected}\n"
      "  missing:\n    ${missing}")
  endif()
endfunction()

symbols_of(exported "[A-Za-z]" -D)
file(STRINGS ${EXPECTED} expected)
report_difference("exported symbols" "${exported}" "${expected}")

if(INTERNAL)
  symbols_of(locals "[a-z]")
  file(STRINGS ${INTERNAL} internal)
  set(absent ${internal})
  list(REMOVE_ITEM absent ${locals})
  if(absent)
    string(REPLACE ";" "\n    " absent "${absent}")
    message(SEND_ERROR "not local symbols of ${LIBRARY}:\n    ${absent}")
  endif()
endif()

velmora_dynamic_entries(entries ${LIBRARY} ${READELF})
set(needed)
set(runpaths)
foreach(entry ${entries})
  string(REGEX REPLACE "^([A-Z]+) .*" "\\1" tag "${entry}")
  if(tag STREQUAL "NEEDED")
    string(REGEX REPLACE "^NEEDED (.*)\\.so.*$" "\\1.so" stem "${entry}")
    if(NOT (SANITIZED AND stem MATCHES "^lib(a|ub|t)san|^lib(c|m|gcc_s|stdc\\+\\+)\\.so$"))
      list(APPEND needed ${stem})
    endif()
  else()
    list(APPEND runpaths "${entry}")
  endif()
endforeach()
set(expected_needed)
foreach(name ${NEEDED})
  string(REGEX REPLACE "\\.so.*" ".so" stem "${name}")
  if(NOT (SANITIZED AND stem MATCHES "^lib(c|m|gcc_s|stdc\\+\\+)\\.so$"))
    list(APPEND expected_needed ${stem})
  endif()
endforeach()
report_difference("NEEDED entries" "${needed}" "${expected_needed}")

if(DEFINED RUNPATH AND NOT RUNPATH STREQUAL "")
  report_difference("search paths" "${runpaths}" "RUNPATH ${RUNPATH}")
endif()

velmora_refuse_empty_search_paths(${LIBRARY} ${runpaths})
