# cmake -DLIBRARY=<file> -DNM=<nm> -DREADELF=<readelf> -P check_exports.cmake
# The library defines exactly its seven interface symbols and needs no other velmora library.
set(expected
  get_serialized_size_velmora__srv__GetVisualTopics_Request
  get_serialized_size_velmora__srv__GetVisualTopics_Response
  max_serialized_size_velmora__srv__GetVisualTopics_Request
  max_serialized_size_velmora__srv__GetVisualTopics_Response
  rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request
  rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response
  rosidl_typesupport_fastrtps_c__get_service_type_support_handle__velmora__srv__GetVisualTopics)

execute_process(COMMAND ${NM} -D --defined-only --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX REPLACE "\n$" "" symbols "${symbols}")
string(REPLACE "\n" ";" symbols "${symbols}")
list(SORT symbols)
list(SORT expected)
if(NOT symbols STREQUAL expected)
  message(FATAL_ERROR "defined dynamic symbols:\n  ${symbols}\nexpected:\n  ${expected}")
endif()

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE readelf_result)
if(NOT readelf_result EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
foreach(entry ${needed})
  if(entry MATCHES "velmora")
    message(FATAL_ERROR "needs a velmora library: ${entry}")
  endif()
endforeach()
