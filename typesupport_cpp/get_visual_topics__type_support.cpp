#include "cpp_dispatch_tables.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace velmora::srv::rosidl_typesupport_cpp
{

CPP_DISPATCH_TABLES(
  message, "velmora", GetVisualTopics_Request_message,
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request",
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request")

CPP_DISPATCH_TABLES(
  message, "velmora", GetVisualTopics_Response_message,
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response",
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response")

CPP_DISPATCH_TABLES(
  service, "velmora", GetVisualTopics_service,
  "rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics",
  "rosidl_typesupport_introspection_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics")

}  // namespace velmora::srv::rosidl_typesupport_cpp

CPP_DISPATCH_GETTERS(
  message, velmora::srv::GetVisualTopics_Request,
  velmora::srv::rosidl_typesupport_cpp::GetVisualTopics_Request_message_type_support_handle,
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    rosidl_typesupport_cpp, velmora, srv, GetVisualTopics_Request))

CPP_DISPATCH_GETTERS(
  message, velmora::srv::GetVisualTopics_Response,
  velmora::srv::rosidl_typesupport_cpp::GetVisualTopics_Response_message_type_support_handle,
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    rosidl_typesupport_cpp, velmora, srv, GetVisualTopics_Response))

CPP_DISPATCH_GETTERS(
  service, velmora::srv::GetVisualTopics,
  velmora::srv::rosidl_typesupport_cpp::GetVisualTopics_service_type_support_handle,
  ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
    rosidl_typesupport_cpp, velmora, srv, GetVisualTopics))
