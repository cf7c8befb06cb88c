# Locates the ROS 2 pieces with plain find_path/find_library (Debian ships no ament),
# so the same tree builds against Debian's packages or a ROS 2 Humble installation
# (CMAKE_PREFIX_PATH=/opt/ros/humble). A ROS 2 package that is not found is replaced
# by its stand-in under compat/<package>.
#
# Each dependency becomes an INTERFACE target ros2::<package>.

set(VELMORA_COMPAT_DIR "${PROJECT_SOURCE_DIR}/compat")

function(_velmora_interface_target pkg)
  add_library(ros2_${pkg} INTERFACE)
  add_library(ros2::${pkg} ALIAS ros2_${pkg})
  install(TARGETS ros2_${pkg} EXPORT velmoraTargets)
endfunction()

# velmora_dependency(<pkg> HEADER <pkg-relative header> [LIBRARY <name>] [DEPENDS <targets>] [COMPAT])
function(velmora_dependency pkg)
  cmake_parse_arguments(ARG "COMPAT" "HEADER;LIBRARY" "DEPENDS" ${ARGN})
  find_path(${pkg}_INCLUDE_DIR NAMES ${ARG_HEADER} PATH_SUFFIXES ${pkg})
  set(found FALSE)
  if(${pkg}_INCLUDE_DIR)
    set(found TRUE)
    if(ARG_LIBRARY)
      find_library(${pkg}_LIBRARY NAMES ${ARG_LIBRARY})
      if(NOT ${pkg}_LIBRARY)
        set(found FALSE)
      endif()
    endif()
  endif()

  _velmora_interface_target(${pkg})
  if(found)
    target_include_directories(ros2_${pkg} INTERFACE ${${pkg}_INCLUDE_DIR})
    target_link_libraries(ros2_${pkg} INTERFACE ${${pkg}_LIBRARY} ${ARG_DEPENDS})
    message(STATUS "velmora: ${pkg}: found (${${pkg}_INCLUDE_DIR} ${${pkg}_LIBRARY})")
  elseif(ARG_COMPAT AND EXISTS ${VELMORA_COMPAT_DIR}/${pkg}/CMakeLists.txt)
    add_subdirectory(${VELMORA_COMPAT_DIR}/${pkg} ${PROJECT_BINARY_DIR}/compat/${pkg})
    target_link_libraries(ros2_${pkg} INTERFACE ${pkg})
    set_property(GLOBAL APPEND PROPERTY VELMORA_STAND_INS ${pkg})
    message(STATUS "velmora: ${pkg}: not found, using the stand-in in compat/${pkg}")
  elseif(ARG_COMPAT)
    message(STATUS "velmora: ${pkg}: not found and no stand-in yet")
  else()
    message(FATAL_ERROR "velmora: ${pkg} not found; run scripts/install-deps")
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
  find_package(fastcdr REQUIRED)
  find_program(VALGRIND_EXECUTABLE valgrind)
  if(NOT Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    # Another python3 may come first on PATH; two libpython copies in one process crash.
    set(Python3_EXECUTABLE /usr/bin/python3)
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter Development)
  if(VELMORA_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
  endif()

  velmora_dependency(rcutils HEADER rcutils/allocator.h LIBRARY rcutils)
  velmora_dependency(rosidl_typesupport_interface HEADER rosidl_typesupport_interface/macros.h)
  velmora_dependency(rosidl_runtime_c HEADER rosidl_runtime_c/string.h LIBRARY rosidl_runtime_c
    DEPENDS ros2::rcutils ros2::rosidl_typesupport_interface)
  velmora_dependency(rosidl_runtime_cpp HEADER rosidl_runtime_cpp/message_initialization.hpp
    DEPENDS ros2::rosidl_runtime_c)
  velmora_dependency(rosidl_typesupport_fastrtps_c HEADER rosidl_typesupport_fastrtps_c/identifier.h
    LIBRARY rosidl_typesupport_fastrtps_c DEPENDS ros2::rosidl_runtime_c COMPAT)
  velmora_dependency(rosidl_typesupport_fastrtps_cpp HEADER rosidl_typesupport_fastrtps_cpp/identifier.hpp
    LIBRARY rosidl_typesupport_fastrtps_cpp DEPENDS ros2::rosidl_runtime_c fastcdr COMPAT)
  velmora_dependency(rosidl_typesupport_introspection_c HEADER rosidl_typesupport_introspection_c/identifier.h
    LIBRARY rosidl_typesupport_introspection_c DEPENDS ros2::rosidl_runtime_c COMPAT)
  velmora_dependency(rosidl_typesupport_introspection_cpp HEADER rosidl_typesupport_introspection_cpp/identifier.hpp
    LIBRARY rosidl_typesupport_introspection_cpp DEPENDS ros2::rosidl_runtime_cpp COMPAT)
  velmora_dependency(rosidl_typesupport_c HEADER rosidl_typesupport_c/identifier.h
    LIBRARY rosidl_typesupport_c DEPENDS ros2::rosidl_runtime_c COMPAT)
  velmora_dependency(rosidl_typesupport_cpp HEADER rosidl_typesupport_cpp/identifier.hpp
    LIBRARY rosidl_typesupport_cpp DEPENDS ros2::rosidl_runtime_cpp ros2::rosidl_typesupport_c COMPAT)
endmacro()
