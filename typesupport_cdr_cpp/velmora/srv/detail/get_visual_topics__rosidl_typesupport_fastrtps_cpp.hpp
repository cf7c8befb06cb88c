#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_

#include <cstddef>

#include "fastcdr/Cdr.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support_decl.hpp"
#include "rosidl_typesupport_interface/macros.h"
#include "velmora/msg/rosidl_typesupport_fastrtps_cpp__visibility_control.h"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

// Serialisation failures are Fast-CDR (or standard library) exceptions; the results are always
// true. The max_serialized_size functions report the type, not a message.
#define VELMORA__SRV__DECLARE_FASTRTPS_CPP_MESSAGE(Message) \
  namespace velmora { namespace srv { namespace typesupport_fastrtps_cpp { \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora \
  bool cdr_serialize(const ::velmora::srv::Message & ros_message, eprosima::fastcdr::Cdr & cdr); \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora \
  bool cdr_deserialize(eprosima::fastcdr::Cdr & cdr, ::velmora::srv::Message & ros_message); \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora \
  size_t get_serialized_size(const ::velmora::srv::Message & ros_message, size_t current_alignment); \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora \
  size_t max_serialized_size_ ## Message( \
    bool & full_bounded, bool & is_plain, size_t current_alignment); \
  }}} \
  namespace rosidl_typesupport_fastrtps_cpp { \
  template<> \
  ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora \
  const rosidl_message_type_support_t * \
  get_message_type_support_handle<::velmora::srv::Message>(); \
  } \
  extern "C" ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora \
  const rosidl_message_type_support_t * \
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME( \
    rosidl_typesupport_fastrtps_cpp, velmora, srv, Message)()

VELMORA__SRV__DECLARE_FASTRTPS_CPP_MESSAGE(GetVisualTopics_Request);
VELMORA__SRV__DECLARE_FASTRTPS_CPP_MESSAGE(GetVisualTopics_Response);

#undef VELMORA__SRV__DECLARE_FASTRTPS_CPP_MESSAGE

namespace rosidl_typesupport_fastrtps_cpp
{

template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
get_service_type_support_handle<::velmora::srv::GetVisualTopics>();

}  // namespace rosidl_typesupport_fastrtps_cpp

extern "C" ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
  rosidl_typesupport_fastrtps_cpp, velmora, srv, GetVisualTopics)();

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
