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

# cmake [-DFILES=<file;...>] [-DDIRECTORIES=<dir;...>] [-DRUNPATH=<path>] -DREADELF=<readelf>
#       -P check_runpaths.cmake
#
# No RUNPATH or RPATH of the ELF files among FILES and directly in DIRECTORIES has an empty
# entry; with RUNPATH, that is the one search path of each of them.

cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/search_paths.cmake)

set(candidates ${FILES})
foreach(directory ${DIRECTORIES})
  file(GLOB listed LIST_DIRECTORIES false ${directory}/*)
  list(APPEND candidates ${listed})
endforeach()

set(checked 0)
foreach(file ${candidates})
  file(READ ${file} magic LIMIT 4 HEX)
  # A link names a file that is checked itself; scripts and archives have no search path.
  if(IS_SYMLINK ${file} OR NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  velmora_dynamic_entries(entries ${file} ${READELF})
  list(FILTER entries INCLUDE REGEX "^R(UN)?PATH ")
  velmora_refuse_empty_search_paths(${file} ${entries})
  if(DEFINED RUNPATH AND NOT RUNPATH STREQUAL "" AND NOT entries STREQUAL "RUNPATH ${RUNPATH}")
    message(SEND_ERROR "${file} searches ${entries}, not RUNPATH ${RUNPATH} alone")
  endif()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no ELF file among ${FILES} ${DIRECTORIES}")
endif()
