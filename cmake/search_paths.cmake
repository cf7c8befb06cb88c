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

# An ELF file's dynamic entries, read with readelf by the checks that run under cmake -P.
#
#   velmora_dynamic_entries(<out> <file> <readelf>)
#                                       "<TAG> <value>" for each NEEDED, RUNPATH and RPATH entry
#   velmora_refuse_empty_search_paths(<file> <entry>...)
#                                       an error for each RUNPATH or RPATH with an empty entry

function(velmora_dynamic_entries out file readelf)
  execute_process(COMMAND ${readelf} -dW ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${readelf} -dW failed on ${file}")
  endif()
  string(REGEX MATCHALL "\\((NEEDED|RUNPATH|RPATH)\\)[^[\n]*\\[[^]\n]*\\]" found "${dynamic}")
  set(entries)
  foreach(entry ${found})
    string(REGEX REPLACE "^\\(([A-Z]+)\\).*\\[([^]]*)\\]$" "\\1 \\2" entry "${entry}")
    list(APPEND entries "${entry}")
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# An empty entry (a leading, doubled or trailing colon) makes the loader search the
# working directory.
function(velmora_refuse_empty_search_paths file)
  foreach(entry ${ARGN})
    if(entry MATCHES "^R(UN)?PATH (:|.*::|.*:$|$)")
      message(SEND_ERROR "empty entry in the ${entry} of ${file}")
    endif()
  endforeach()
endfunction()
