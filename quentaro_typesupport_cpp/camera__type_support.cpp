#include "cpp_dispatch_tables.hpp"
#include "quentaro/srv/camera__type_support.hpp"

namespace quentaro::srv::rosidl_typesupport_cpp
{

CPP_DISPATCH_TABLES(
  message, "quentaro", Camera_Request_message,
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request",
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request")

CPP_DISPATCH_TABLES(
  message, "quentaro", Camera_Response_message,
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response",
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response")

CPP_DISPATCH_TABLES(
  service, "quentaro", Camera_service,
  "rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__quentaro__srv__Camera",
  "rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quentaro__srv__Camera")

}  // namespace quentaro::srv::rosidl_typesupport_cpp

CPP_DISPATCH_GETTERS(
  message, quentaro::srv::Camera_Request,
  quentaro::srv::rosidl_typesupport_cpp::Camera_Request_message_type_support_handle,
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    rosidl_typesupport_cpp, quentaro, srv, Camera_Request))

CPP_DISPATCH_GETTERS(
  message, quentaro::srv::Camera_Response,
  quentaro::srv::rosidl_typesupport_cpp::Camera_Response_message_type_support_handle,
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
    rosidl_typesupport_cpp, quentaro, srv, Camera_Response))

CPP_DISPATCH_GETTERS(
  service, quentaro::srv::Camera,
  quentaro::srv::rosidl_typesupport_cpp::Camera_service_type_support_handle,
  ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
    rosidl_typesupport_cpp, quentaro, srv, Camera))
