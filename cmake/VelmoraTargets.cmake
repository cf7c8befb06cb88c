# Helpers shared by every deliverable, stand-in and test directory.
#
#   velmora_warnings(<target>)          -Wall -Wextra -Werror on our own code
#   velmora_library(<target> ...)       a shared library of this package: hidden by
#                                       default, installed in lib/, exported as velmora::<target>
#   velmora_package_headers(<target>)  the headers under ./velmora/ of the calling directory:
#                                       included as "velmora/...", installed to include/velmora/velmora/
#   velmora_add_subdirectories()        every subdirectory of the calling one that has a CMakeLists.txt
#   velmora_gtest(<name> SOURCES ... [LIBS ...] [LABELS ...] [NO_MEMCHECK] [INTERPOSES_MALLOC])
#                                       a GoogleTest executable, its tests discovered by ctest,
#                                       plus a valgrind memcheck run of the whole executable

set(VELMORA_TEST_ENV "LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}/lib")

function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

function(velmora_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    # An installed copy finds its sibling libraries (stand-ins included) on its own.
    INSTALL_RPATH "$ORIGIN")
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  # Every NEEDED entry must be a library the code really uses; standard-library templates
  # instantiated here are default-visibility by their own headers and stay out of the interface.
  set(std_map ${PROJECT_SOURCE_DIR}/cmake/hide_std_instantiations.map)
  target_link_options(${target} PRIVATE -Wl,--as-needed -Wl,--no-undefined
    -Wl,--version-script=${std_map})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${std_map})
  velmora_warnings(${target})
  install(TARGETS ${target} EXPORT velmoraTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

function(velmora_package_headers target)
  get_target_property(type ${target} TYPE)
  set(scope PUBLIC)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope}
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/velmora>)
  install(DIRECTORY velmora DESTINATION include/velmora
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
  cmake_parse_arguments(ARG "NO_MEMCHECK;INTERPOSES_MALLOC" "" "SOURCES;LIBS;LABELS" ${ARGN})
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
  string(REPLACE ";" "\\;" labels "${ARG_LABELS}")
  gtest_discover_tests(${name} TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "${VELMORA_TEST_ENV}" LABELS "${labels}"
    DISCOVERY_TIMEOUT 60)
  if(NOT VELMORA_SANITIZE AND NOT ARG_NO_MEMCHECK AND VALGRIND_EXECUTABLE)
    set(keep_own_malloc)
    if(ARG_INTERPOSES_MALLOC)
      # Let the test's own malloc stand, so its injected failures still fire.
      set(keep_own_malloc --soname-synonyms=somalloc=nouserintercepts)
    endif()
    add_test(NAME ${name}.memcheck
      COMMAND ${VALGRIND_EXECUTABLE} -q --error-exitcode=99 --leak-check=full ${keep_own_malloc}
              --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect
              $<TARGET_FILE:${name}> --gtest_filter=-*DeathTest*)
    set_tests_properties(${name}.memcheck PROPERTIES
      ENVIRONMENT "${VELMORA_TEST_ENV}" LABELS "memcheck;${ARG_LABELS}")
  endif()
endfunction()

function(velmora_install_package_config)
  include(CMakePackageConfigHelpers)
  set(cmake_dir share/velmora/cmake)
  install(EXPORT velmoraTargets NAMESPACE velmora:: DESTINATION ${cmake_dir})
  configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/velmoraConfig.cmake.in
    ${PROJECT_BINARY_DIR}/velmoraConfig.cmake
    INSTALL_DESTINATION ${cmake_dir})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/velmoraConfig-version.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/velmoraConfig.cmake
                ${PROJECT_BINARY_DIR}/velmoraConfig-version.cmake
          DESTINATION ${cmake_dir})
endfunction()
