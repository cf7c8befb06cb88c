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

# Whole-tree sanitizer builds; used by `make sanitize`, `make tsan` and `make fuzz`.
if(VELMORA_SANITIZE STREQUAL "address")
  set(_velmora_san_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
elseif(VELMORA_SANITIZE STREQUAL "thread")
  set(_velmora_san_flags -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT VELMORA_SANITIZE STREQUAL "")
  message(FATAL_ERROR "VELMORA_SANITIZE must be empty, 'address' or 'thread'")
endif()
if(_velmora_san_flags)
  add_compile_options(${_velmora_san_flags})
  add_link_options(${_velmora_san_flags})
  # The standard library's checked accessors too, as distributions' hardened builds have them.
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# The fuzz build: clang, every object with libFuzzer's coverage hooks.
if(VELMORA_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMORA_BUILD_FUZZ needs clang as the C and C++ compiler")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Shared objects name every library they need. Under clang the sanitizer and fuzzer
# runtimes live in the executable alone, so there a shared object leaves them undefined.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (VELMORA_SANITIZE OR VELMORA_BUILD_FUZZ))
  set(VELMORA_NO_UNDEFINED)
else()
  set(VELMORA_NO_UNDEFINED -Wl,--no-undefined)
endif()

# What a test that runs Debian's interpreter over instrumented libraries needs in its
# environment: the interpreter is not instrumented, so the runtime has to come first;
# Python's own allocations at exit would drown leak reports, so only memory errors are
# checked; every Python object comes from the system allocator, so the sanitizer sees its
# bounds. Empty in other builds.
set(VELMORA_PYTHON_SANITIZER_ENV)
if(VELMORA_SANITIZE STREQUAL "address")
  execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE _velmora_libasan OUTPUT_STRIP_TRAILING_WHITESPACE)
  # The C++ runtime comes with it: the sanitizer finds the C++ functions it intercepts
  # (__cxa_throw) only in libraries loaded before it starts.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.so.6
    OUTPUT_VARIABLE _velmora_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(VELMORA_PYTHON_SANITIZER_ENV
    "LD_PRELOAD=${_velmora_libasan}:${_velmora_libstdcxx}" "ASAN_OPTIONS=detect_leaks=0"
    "PYTHONMALLOC=malloc")
endif()
