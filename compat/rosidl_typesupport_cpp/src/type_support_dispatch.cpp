/*
 * Instantiates the shared handle lookup once for messages and once for services, both recognising
 * this namespace's identifier as the mark of a handle whose map must be searched.
 */
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"
#include "typesupport_dispatch.h"

namespace rosidl_typesupport_cpp
{

TYPESUPPORT_DISPATCH_DEFINE_HANDLE_FUNCTION(
  get_message_typesupport_handle_function,
  rosidl_message_type_support_t, typesupport_identifier)

TYPESUPPORT_DISPATCH_DEFINE_HANDLE_FUNCTION(
  get_service_typesupport_handle_function,
  rosidl_service_type_support_t, typesupport_identifier)

}  // namespace rosidl_typesupport_cpp
