#include "quentaro/srv/camera__type_support.hpp"
#include "rosidl_typesupport_c/type_support_map.h"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"

// For each entity E (Camera_Request_message, Camera_Response_message, Camera_service):
// the tables _E_typesupport_ids, _E_typesupport_symbol_names, _E_typesupport_data, the map
// _E_typesupport_map over them, and the handle E_type_support_handle that carries the map.
// Every table lists the CDR type support at index 0 and the introspection one at index 1.
// `kind` is message or service.
#define QUENTARO_CAMERA_DISPATCH_TABLES(kind, entity, cdr_symbol, introspection_symbol) \
  static const char * const _ ## entity ## _typesupport_ids[2] = { \
    "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"}; \
  static const char * const _ ## entity ## _typesupport_symbol_names[2] = { \
    cdr_symbol, introspection_symbol}; \
  static void * _ ## entity ## _typesupport_data[2] = {nullptr, nullptr}; \
  static const type_support_map_t _ ## entity ## _typesupport_map = { \
    2, "quentaro", \
    &_ ## entity ## _typesupport_ids[0], \
    &_ ## entity ## _typesupport_symbol_names[0], \
    &_ ## entity ## _typesupport_data[0]}; \
  static rosidl_ ## kind ## _type_support_t entity ## _type_support_handle = { \
    ::rosidl_typesupport_cpp::typesupport_identifier, \
    &_ ## entity ## _typesupport_map, \
    &::rosidl_typesupport_cpp::get_ ## kind ## _typesupport_handle_function};

// The template getter for `type` and the C getter `c_getter` that forwards to it.
#define QUENTARO_CAMERA_GETTERS(kind, type, entity, c_getter) \
  template<> \
  const rosidl_ ## kind ## _type_support_t * \
  rosidl_typesupport_cpp::get_ ## kind ## _type_support_handle<type>() \
  { \
    return &quentaro::srv::rosidl_typesupport_cpp::entity ## _type_support_handle; \
  } \
  extern "C" const rosidl_ ## kind ## _type_support_t * c_getter() \
  { \
    return rosidl_typesupport_cpp::get_ ## kind ## _type_support_handle<type>(); \
  }

namespace quentaro::srv::rosidl_typesupport_cpp
{

// The handles' identifiers are copied from the dependency when the library is loaded:
// dynamic initialisation in definition order, request, response, service.

QUENTARO_CAMERA_DISPATCH_TABLES(
  message, Camera_Request_message,
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request",
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request")

QUENTARO_CAMERA_DISPATCH_TABLES(
  message, Camera_Response_message,
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response",
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response")

QUENTARO_CAMERA_DISPATCH_TABLES(
  service, Camera_service,
  "rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__quentaro__srv__Camera",
  "rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quentaro__srv__Camera")

}  // namespace quentaro::srv::rosidl_typesupport_cpp

QUENTARO_CAMERA_GETTERS(
  message, quentaro::srv::Camera_Request, Camera_Request_message,
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    rosidl_typesupport_cpp, quentaro, srv, Camera_Request))

QUENTARO_CAMERA_GETTERS(
  message, quentaro::srv::Camera_Response, Camera_Response_message,
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    rosidl_typesupport_cpp, quentaro, srv, Camera_Response))

QUENTARO_CAMERA_GETTERS(
  service, quentaro::srv::Camera, Camera_service,
  ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
    rosidl_typesupport_cpp, quentaro, srv, Camera))
