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

# Finds the ROS 2 pieces through their CMake packages, so the same tree builds against
# Debian's packages or a ROS 2 Humble installation (CMAKE_PREFIX_PATH=/opt/ros/humble).
# A type support package that is not found is replaced by its stand-in under
# compat/<package>.
#
# Each dependency becomes an INTERFACE target ros2::<package>.

set(VELMORA_COMPAT_DIR "${PROJECT_SOURCE_DIR}/compat")

function(_velmora_interface_target pkg)
  add_library(ros2_${pkg} INTERFACE)
  add_library(ros2::${pkg} ALIAS ros2_${pkg})
  install(TARGETS ros2_${pkg} EXPORT velmoraTargets)
endfunction()

# velmora_dependency(<pkg> [COMPAT])
# A found package is recorded in the global property VELMORA_FOUND_PACKAGES (exported
# to users of velmora), a stand-in in VELMORA_STAND_INS (installed with velmora).
function(velmora_dependency pkg)
  cmake_parse_arguments(ARG "COMPAT" "" "" ${ARGN})
  if(ARG_COMPAT)
    find_package(${pkg} QUIET)
  else()
    find_package(${pkg} REQUIRED)
  endif()

  _velmora_interface_target(${pkg})
  if(${pkg}_FOUND)
    ament_target_dependencies(ros2_${pkg} INTERFACE ${pkg})
    set_property(GLOBAL APPEND PROPERTY VELMORA_FOUND_PACKAGES ${pkg})
    message(STATUS "velmora: ${pkg}: found (${${pkg}_DIR})")
  elseif(EXISTS ${VELMORA_COMPAT_DIR}/${pkg}/CMakeLists.txt)
    add_subdirectory(${VELMORA_COMPAT_DIR}/${pkg} ${PROJECT_BINARY_DIR}/compat/${pkg})
    target_link_libraries(ros2_${pkg} INTERFACE ${pkg})
    set_property(GLOBAL APPEND PROPERTY VELMORA_STAND_INS ${pkg})
    message(STATUS "velmora: ${pkg}: not found, using the stand-in in compat/${pkg}")
  else()
    message(FATAL_ERROR "velmora: ${pkg} not found and no stand-in in compat/")
  endif()
endfunction()

# A stand-in library: lib<pkg>.so with its headers under include/<pkg>/<pkg>/,
# installed beside the deliverables so an installed copy runs on its own.
function(velmora_compat_library pkg)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
  velmora_library(${pkg} SOURCES ${ARG_SOURCES}
    PUBLIC_LINKS ${ARG_PUBLIC_LINKS} PRIVATE_LINKS ${ARG_PRIVATE_LINKS})
  target_include_directories(${pkg} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:include/${pkg}>)
  install(DIRECTORY include/${pkg} DESTINATION include/${pkg})
endfunction()

macro(velmora_resolve_dependencies)
  if(NOT Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    # Another python3 may come first on PATH: two libpython copies in one process crash,
    # and ament's helpers need the interpreter that has its modules.
    set(Python3_EXECUTABLE /usr/bin/python3)
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter Development)
  # As a ROS 2 workspace build lays Python packages out (colcon's PYTHONPATH hook agrees).
  set(PYTHON_INSTALL_DIR
    lib/python${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}/site-packages)

  find_package(ament_cmake REQUIRED)
  # The test suites follow ROS 2's switch unless told otherwise.
  option(VELMORA_BUILD_TESTS "Build the test suites" ${BUILD_TESTING})
  find_package(fastcdr REQUIRED)
  find_program(VALGRIND_EXECUTABLE valgrind)
  if(VELMORA_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
  endif()

  velmora_dependency(rcutils)
  velmora_dependency(rosidl_typesupport_interface)
  velmora_dependency(rosidl_runtime_c)
  velmora_dependency(rosidl_runtime_cpp)
  velmora_dependency(rosidl_typesupport_fastrtps_c COMPAT)
  velmora_dependency(rosidl_typesupport_fastrtps_cpp COMPAT)
  velmora_dependency(rosidl_typesupport_introspection_c COMPAT)
  velmora_dependency(rosidl_typesupport_introspection_cpp COMPAT)
  velmora_dependency(rosidl_typesupport_c COMPAT)
  velmora_dependency(rosidl_typesupport_cpp COMPAT)
endmacro()
