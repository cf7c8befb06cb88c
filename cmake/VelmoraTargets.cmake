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

# Helpers shared by every deliverable, stand-in and test directory.
#
#   velmora_warnings(<target>)          -Wall -Wextra -Werror on our own code
#   velmora_hidden_interface(<target>)  hidden by default, NEEDED only what is used, no
#                                       standard-library instantiation exported; warnings
#   velmora_library(<target> ...)       a shared library of this package: hidden by
#                                       default, installed in lib/, exported as velmora::<target>
#   velmora_python_module(<target> SOURCES ... LINKS ...)
#                                       an extension module of the velmora Python package, in
#                                       VELMORA_PYTHON_BUILD_DIR and in PYTHON_INSTALL_DIR
#   velmora_package_headers(<target> [PACKAGE <pkg>])
#                                       the headers under ./<pkg>/ (velmora) of the calling
#                                       directory: included as "<pkg>/...", installed to
#                                       include/<pkg>/<pkg>/
#   velmora_add_subdirectories()        every subdirectory of the calling one that has a CMakeLists.txt
#   velmora_gtest(<name> SOURCES ... [LIBS ...] [LABELS ...] [ENVIRONMENT ...] [NO_MEMCHECK]
#                 [INTERPOSES_MALLOC])
#                                       a GoogleTest executable, its tests discovered by ctest,
#                                       plus a valgrind memcheck run of the whole executable
#   velmora_pytest(<file> [ENVIRONMENT ...] [LABELS ...] [TIMEOUT <s>])
#                                       a pytest file as one test named after it, run by
#                                       Debian's interpreter in the calling build directory
#   velmora_exports_test(<target> EXPECTED <file> NEEDED <lib>... [INTERNAL <file>] [RUNPATH <path>])
#                                       the target's exports are exactly the names listed in
#                                       <file>; the test is named after it (<stem>_test)
#   velmora_lint_tests()                the ROS 2 linters of ament_lint_common over the
#                                       package (ctest label linter), in the top-level scope
#   velmora_ament_package()             the ament exports and ament_package(), last in the
#                                       top-level CMakeLists.txt

set(VELMORA_TEST_ENV "LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}/lib")
# The Python package tree that tests and demos import from the build.
set(VELMORA_PYTHON_BUILD_DIR "${CMAKE_BINARY_DIR}/python")

# Every function with external linkage is declared before it is defined: in a public
# header when it is interface, otherwise it is static or in an unnamed namespace.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror
    $<$<COMPILE_LANGUAGE:C>:-Wmissing-prototypes>
    $<$<COMPILE_LANGUAGE:CXX>:-Wmissing-declarations>)
endfunction()

function(velmora_hidden_interface target)
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    # Every NEEDED entry must be a library the code really uses; standard-library templates
    # instantiated here are default-visibility by their own headers and stay out of the
    # interface.
    set(std_map ${PROJECT_SOURCE_DIR}/cmake/hide_std_instantiations.map)
    target_link_options(${target} PRIVATE -Wl,--as-needed ${VELMORA_NO_UNDEFINED}
      -Wl,--version-script=${std_map})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${std_map})
  endif()
  velmora_warnings(${target})
endfunction()

function(velmora_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  # An installed copy finds its sibling libraries (stand-ins included, and those opened by
  # name) on its own, and so does the build tree's copy, whose siblings lie beside it too.
  # Linking both with the same RUNPATH spares installation CMake's in-place edit, which
  # needs room reserved with empty entries, and an empty entry makes the loader search
  # the working directory.
  set_target_properties(${target} PROPERTIES
    INSTALL_RPATH "$ORIGIN"
    INSTALL_RPATH_USE_LINK_PATH ON
    BUILD_WITH_INSTALL_RPATH ON)
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  velmora_hidden_interface(${target})
  install(TARGETS ${target} EXPORT velmoraTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY VELMORA_LIBRARIES ${target})
endfunction()

# Named <target><interpreter suffix>, beside the message modules that import it; an
# installed copy finds the package's libraries from <prefix>/PYTHON_INSTALL_DIR/velmora/.
# Compiled once and linked twice, each copy with the RUNPATH of its own place (see
# velmora_library): <target> for the build tree, and <target>_installed, staged in the
# build tree where the installed layout puts it, for installation.
function(velmora_python_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target}_objects OBJECT ${ARG_SOURCES})
  set_target_properties(${target}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${target}_objects PRIVATE ${ARG_LINKS})
  velmora_hidden_interface(${target}_objects)
  file(RELATIVE_PATH to_libraries /${PYTHON_INSTALL_DIR}/velmora /${CMAKE_INSTALL_LIBDIR})
  foreach(copy ${target} ${target}_installed)
    add_library(${copy} MODULE $<TARGET_OBJECTS:${target}_objects>)
    set_target_properties(${copy} PROPERTIES
      OUTPUT_NAME ${target}
      PREFIX ""
      SUFFIX ".${Python3_SOABI}${CMAKE_SHARED_MODULE_SUFFIX}")
    target_link_libraries(${copy} PRIVATE ${ARG_LINKS})
    velmora_hidden_interface(${copy})
  endforeach()
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${VELMORA_PYTHON_BUILD_DIR}/velmora)
  set_target_properties(${target}_installed PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${PYTHON_INSTALL_DIR}/velmora
    INSTALL_RPATH "$ORIGIN/${to_libraries}"
    BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS ${target}_installed LIBRARY DESTINATION ${PYTHON_INSTALL_DIR}/velmora)
endfunction()

function(velmora_package_headers target)
  cmake_parse_arguments(ARG "" "PACKAGE" "" ${ARGN})
  set(package velmora)
  if(ARG_PACKAGE)
    set(package ${ARG_PACKAGE})
  endif()
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/${package}>)
  install(DIRECTORY ${package} DESTINATION include/${package}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp")
endfunction()

function(velmora_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${children})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

function(velmora_gtest name)
  cmake_parse_arguments(ARG "NO_MEMCHECK;INTERPOSES_MALLOC" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  # A thread-sanitizer build only carries the concurrency tests.
  if(VELMORA_SANITIZE STREQUAL "thread" AND NOT "tsan" IN_LIST ARG_LABELS)
    return()
  endif()
  # Sanitizer runtimes own malloc; a test that replaces it runs in the plain build only.
  if(VELMORA_SANITIZE AND ARG_INTERPOSES_MALLOC)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${ARG_LIBS})
  velmora_warnings(${name})
  # gtest_discover_tests passes on only the first item of a list value; CTest appends the
  # values of a property named again, so each entry goes as a pair of its own.
  set(properties)
  foreach(entry IN LISTS VELMORA_TEST_ENV ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${entry}")
  endforeach()
  foreach(label IN LISTS ARG_LABELS)
    list(APPEND properties LABELS "${label}")
  endforeach()
  gtest_discover_tests(${name} TEST_PREFIX "${name}."
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60)
  if(NOT VELMORA_SANITIZE AND NOT ARG_NO_MEMCHECK AND VALGRIND_EXECUTABLE)
    set(keep_own_malloc)
    if(ARG_INTERPOSES_MALLOC)
      # Let the test's own malloc stand, so its injected failures still fire.
      set(keep_own_malloc --soname-synonyms=somalloc=nouserintercepts)
    endif()
    # Suites named *DeathTest end child processes on purpose (an abort, or a fresh process
    # per case); what such a child still holds is no leak, so the twin leaves them out.
    add_test(NAME ${name}.memcheck
      COMMAND ${VALGRIND_EXECUTABLE} -q --error-exitcode=99 --leak-check=full ${keep_own_malloc}
              --suppressions=${PROJECT_SOURCE_DIR}/cmake/valgrind.supp
              --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect
              $<TARGET_FILE:${name}> --gtest_filter=-*DeathTest*)
    set_tests_properties(${name}.memcheck PROPERTIES
      ENVIRONMENT "${VELMORA_TEST_ENV};${ARG_ENVIRONMENT}" LABELS "memcheck;${ARG_LABELS}")
  endif()
endfunction()

function(velmora_pytest file)
  cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT;LABELS" ${ARGN})
  get_filename_component(stem ${file} NAME_WE)
  add_test(NAME ${stem}
    COMMAND ${Python3_EXECUTABLE} -m pytest -q -p no:cacheprovider
            ${CMAKE_CURRENT_SOURCE_DIR}/${file}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${stem} PROPERTIES
    ENVIRONMENT "${ARG_ENVIRONMENT}" LABELS "${ARG_LABELS}")
  if(ARG_TIMEOUT)
    set_tests_properties(${stem} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()

# Exports are compared demangled, one name per line of EXPECTED; each line of INTERNAL must
# be a local symbol; NEEDED lists every library the target needs (sonames, version suffixes
# dropped); RUNPATH, if given, is the target's one search path.
function(velmora_exports_test target)
  cmake_parse_arguments(ARG "" "EXPECTED;INTERNAL;RUNPATH" "NEEDED" ${ARGN})
  # A thread-sanitizer build carries the concurrency tests alone.
  if(VELMORA_SANITIZE STREQUAL "thread")
    return()
  endif()
  get_filename_component(stem ${ARG_EXPECTED} NAME_WE)
  add_test(NAME ${stem}_test
    COMMAND ${CMAKE_COMMAND}
      -DLIBRARY=$<TARGET_FILE:${target}>
      -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_EXPECTED}
      -DINTERNAL=$<$<BOOL:${ARG_INTERNAL}>:${CMAKE_CURRENT_SOURCE_DIR}/${ARG_INTERNAL}>
      "-DNEEDED=${ARG_NEEDED}"
      -DRUNPATH=${ARG_RUNPATH}
      -DNM=${CMAKE_NM} -DREADELF=${CMAKE_READELF}
      -DSANITIZED=$<BOOL:${VELMORA_SANITIZE}>
      -P ${PROJECT_SOURCE_DIR}/cmake/check_exports.cmake)
  set_tests_properties(${stem}_test PROPERTIES LABELS exports)
endfunction()

# Whether the sources lie in a version-control checkout, the way cpplint looks for one: it
# spells the guards of headers outside include/ from the checkout's root, so an unpacked
# archive has nothing to spell them from.
function(velmora_inside_checkout result)
  get_filename_component(dir ${PROJECT_SOURCE_DIR} REALPATH)
  set(${result} FALSE PARENT_SCOPE)
  while(NOT dir STREQUAL "/")
    if(EXISTS ${dir}/.git OR EXISTS ${dir}/.hg OR EXISTS ${dir}/.svn)
      set(${result} TRUE PARENT_SCOPE)
      break()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
endfunction()

# ament_lint_auto adds the linters at ament_package(); three are added here instead. cppcheck
# needs gtest's macros, typed suites' included, to read the tests, and Debian's cppcheck 2.x
# runs only when told to (quick enough over this tree). pep257 walks every directory, build
# trees included, so it gets the top-level entries that the other linters read (those
# without an AMENT_IGNORE). The linters read sources only: a sanitizer build leaves them to
# the plain one.
macro(velmora_lint_tests)
  if(NOT VELMORA_SANITIZE)
    set(AMENT_LINT_AUTO_EXCLUDE ament_cmake_cppcheck ament_cmake_cpplint ament_cmake_pep257)
    find_package(ament_lint_auto REQUIRED)
    ament_lint_auto_find_test_dependencies()
    find_package(ament_cmake_cpplint REQUIRED)
    velmora_inside_checkout(_velmora_checkout)
    if(_velmora_checkout)
      ament_cpplint()
    else()
      message(STATUS "velmora: no checkout around the sources, cpplint leaves header guards alone")
      ament_cpplint(FILTERS -build/header_guard)
    endif()
    find_package(ament_cmake_cppcheck REQUIRED)
    ament_cppcheck(LIBRARIES googletest ${PROJECT_SOURCE_DIR}/cmake/cppcheck/gtest_typed.cfg)
    set_tests_properties(cppcheck PROPERTIES ENVIRONMENT AMENT_CPPCHECK_ALLOW_SLOW_VERSIONS=1)
    file(GLOB _velmora_lint_entries RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/[^.]*)
    set(_velmora_pep257_paths "")
    foreach(_velmora_entry ${_velmora_lint_entries})
      set(_velmora_path ${PROJECT_SOURCE_DIR}/${_velmora_entry})
      if((IS_DIRECTORY ${_velmora_path} AND NOT EXISTS ${_velmora_path}/AMENT_IGNORE) OR
          _velmora_entry MATCHES "[.]py$")
        list(APPEND _velmora_pep257_paths ${_velmora_entry})
      endif()
    endforeach()
    find_package(ament_cmake_pep257 REQUIRED)
    ament_pep257(${_velmora_pep257_paths})
  endif()
endmacro()

# Everything ament needs to make the installed tree a ROS 2 package: the Python package
# with its PYTHONPATH hook, the CMake exports (velmora::<target>, velmora_TARGETS,
# velmora_LIBRARIES, velmora_INCLUDE_DIRS) and the package's own files and index entry.
# A macro: ament gathers the hooks and exports in the calling (top-level) scope.
macro(velmora_ament_package)
  ament_python_install_package(velmora
    PACKAGE_DIR ${PROJECT_SOURCE_DIR}/platform/velmora_py/velmora
    VERSION ${PROJECT_VERSION})

  get_property(_velmora_found GLOBAL PROPERTY VELMORA_FOUND_PACKAGES)
  get_property(_velmora_stand_ins GLOBAL PROPERTY VELMORA_STAND_INS)
  get_property(_velmora_libraries GLOBAL PROPERTY VELMORA_LIBRARIES)
  set(_velmora_include_dirs include/velmora include/quentaro)
  foreach(_velmora_stand_in ${_velmora_stand_ins})
    list(APPEND _velmora_include_dirs include/${_velmora_stand_in})
  endforeach()
  # Stand-ins are installed and exported with velmora; only found packages are looked up again.
  ament_export_dependencies(fastcdr ${_velmora_found})
  ament_export_targets(velmoraTargets HAS_LIBRARY_TARGET)
  ament_export_include_directories(${_velmora_include_dirs})
  ament_export_libraries(${_velmora_libraries})
  ament_package()
endmacro()
