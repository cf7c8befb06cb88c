#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_interface/macros.h"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"
#include "velmora/msg/rosidl_typesupport_introspection_cpp__visibility_control.h"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

// Handles whose `data` is a rosidl_typesupport_introspection_cpp::MessageMembers (or,
// for the service, ServiceMembers) describing the C++ classes. They live as long as
// the library; every call returns the same address.
namespace rosidl_typesupport_introspection_cpp
{

template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>();

template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>();

// Also fills the service's members pointers.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
get_service_type_support_handle<velmora::srv::GetVisualTopics>();

}  // namespace rosidl_typesupport_introspection_cpp

// The same handles for dispatchers, which find them by symbol name.
extern "C"
{

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_introspection_cpp, velmora, srv, GetVisualTopics_Request)();

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_introspection_cpp, velmora, srv, GetVisualTopics_Response)();

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
  rosidl_typesupport_introspection_cpp, velmora, srv, GetVisualTopics)();

}

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
