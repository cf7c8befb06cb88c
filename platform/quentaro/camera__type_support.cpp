// The handles of one concrete type support of quentaro's Camera service, compiled once per
// type support: QUENTARO_TYPESUPPORT names it (rosidl_typesupport_fastrtps_cpp or
// rosidl_typesupport_introspection_cpp), QUENTARO_TYPESUPPORT_IDENTIFIER_HEADER declares
// its identifier. Nothing is described or serialised; the handles are what a dispatcher
// needs to find.

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_interface/macros.h"
#include QUENTARO_TYPESUPPORT_IDENTIFIER_HEADER

// A handle answering for this type support's identifier, and its exported C getter.
#define QUENTARO_CONCRETE_GETTER(kind, getter) \
  extern "C" __attribute__((visibility("default"))) \
  const rosidl_ ## kind ## _type_support_t * getter() \
  { \
    static const rosidl_ ## kind ## _type_support_t handle = { \
      QUENTARO_TYPESUPPORT::typesupport_identifier, nullptr, \
      &get_ ## kind ## _typesupport_handle_function}; \
    return &handle; \
  }

QUENTARO_CONCRETE_GETTER(
  message, ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    QUENTARO_TYPESUPPORT, quentaro, srv, Camera_Request))

QUENTARO_CONCRETE_GETTER(
  message, ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    QUENTARO_TYPESUPPORT, quentaro, srv, Camera_Response))

QUENTARO_CONCRETE_GETTER(
  service, ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
    QUENTARO_TYPESUPPORT, quentaro, srv, Camera))
