// Copyright 2026 velmora maintainers
//
// Licensed under the Apache License, Version 2.0 (the "License");
// you may not use this file except in compliance with the License.
// You may obtain a copy of the License at
//
//     http://www.apache.org/licenses/LICENSE-2.0
//
// Unless required by applicable law or agreed to in writing, software
// distributed under the License is distributed on an "AS IS" BASIS,
// WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
// See the License for the specific language governing permissions and
// limitations under the License.

#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "fastcdr/Cdr.h"
#include "fastcdr/exceptions/BadParamException.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

#include "get_visual_topics__cdr_layout.hpp"

// Names follow one scheme: _<Message>__<callback> for the callbacks reached through a table,
// _<Message>__callbacks and _<Message>__handle for a message's table and handle.

namespace velmora
{
namespace srv
{
namespace typesupport_fastrtps_cpp
{

using eprosima::fastcdr::Cdr;
using StringList = GetVisualTopics_Response::_string_list_type;
namespace layout = cdr_layout;

// The response's lists in wire order.
static constexpr StringList GetVisualTopics_Response::* response_lists[] = {
  &GetVisualTopics_Response::depth_image_topics,
  &GetVisualTopics_Response::rgb_image_topics,
  &GetVisualTopics_Response::camera_info_topics,
  &GetVisualTopics_Response::point_cloud_topics,
};

static_assert(std::size(response_lists) == layout::kResponseLists, "the layout counts four lists");

static size_t stored_characters(const std::string & text)
{
  return text.size();
}

// Fast-CDR's operator would narrow the count and leave a stream that no reader can follow.
// The elements go straight into the buffer; where a fixed buffer lacks the room, Fast-CDR's
// own operator writes the list again from its count, so that its exception, the stream state
// it restores and the octets before it are its own.
static void write_string_list(Cdr & cdr, const StringList & list)
{
  if (list.size() > std::numeric_limits<uint32_t>::max()) {
    throw eprosima::fastcdr::exception::BadParamException(
            "sequence has more than 4294967295 elements");
  }
  Cdr::state before_count(cdr);
  cdr << static_cast<uint32_t>(list.size());
  const layout::InPlace written = layout::write_strings_in_place(
    cdr, list.begin(), list.end(), stored_characters,
    [](const std::string & text) {return text.c_str();});
  if (written != layout::InPlace::kWritten) {
    cdr.setState(before_count);
    cdr << list;
  }
}

bool cdr_serialize(const GetVisualTopics_Request & ros_message, Cdr & cdr)
{
  cdr << layout::stored_flag(ros_message.refresh);
  return true;
}

bool cdr_deserialize(Cdr & cdr, GetVisualTopics_Request & ros_message)
{
  ros_message.refresh = layout::read_flag(cdr);
  return true;
}

size_t get_serialized_size(const GetVisualTopics_Request & ros_message, size_t current_alignment)
{
  (void)ros_message;
  return layout::request_size(current_alignment);
}

size_t max_serialized_size_GetVisualTopics_Request(
  bool & full_bounded, bool & is_plain, size_t current_alignment)
{
  (void)current_alignment;  // a boolean takes no alignment step
  return layout::request_max_size(
    full_bounded, is_plain, offsetof(GetVisualTopics_Request, refresh));
}

bool cdr_serialize(const GetVisualTopics_Response & ros_message, Cdr & cdr)
{
  for (auto list : response_lists) {
    write_string_list(cdr, ros_message.*list);
  }
  return true;
}

static void throw_not_enough_memory()
{
  throw eprosima::fastcdr::exception::NotEnoughMemoryException(
          eprosima::fastcdr::exception::NotEnoughMemoryException::NOT_ENOUGH_MEMORY_MESSAGE_DEFAULT);  // NOLINT(whitespace/line_length): a ROS 2 name
}

// The characters of `length` received octets, as Fast-CDR's read counts them: a last octet
// that is not a NUL is kept as a character.
static size_t without_last_nul(const char * octets, uint32_t length)
{
  return octets[length - 1] == '\0' ? length - 1 : length;
}

// Fast-CDR's string read builds a new std::string and moves it in, which frees the old
// storage; this one reads the octets straight into `text`'s storage, grown first where it
// is too small (only once the stream has shown that it holds them, as Fast-CDR's read
// checks a length before it allocates). On a short buffer the text is left as it was and
// the exception is Fast-CDR's; the caller puts the stream back, as Fast-CDR's list read does.
static void read_string(Cdr & cdr, std::string & text)
{
  uint32_t length = 0;
  cdr >> length;
  if (length == 0) {
    text.clear();
    return;
  }
  if (length > text.capacity()) {
    // A topic name is read through the stack: that read is the stream's check.
    char octets[256];
    if (length <= sizeof octets) {
      cdr.deserializeArray(octets, length);
      text.reserve(length);
      text.assign(octets, without_last_nul(octets, length));
      return;
    }
    if (!layout::stream_holds(cdr, length)) {
      throw_not_enough_memory();
    }
    text.reserve(length);
  }
  const size_t kept = text.size();
  if (length > kept) {
    text.resize(length);  // within the capacity: no allocation, the old text stays
  }
  try {
    cdr.deserializeArray(text.data(), length);
  } catch (const eprosima::fastcdr::exception::Exception &) {
    text.resize(kept);
    throw;
  }
  text.resize(without_last_nul(text.data(), length));
}

// Fast-CDR's read operator for std::vector<std::string>, with the strings read in place.
static void read_string_list(Cdr & cdr, StringList & list)
{
  Cdr::state before_count(cdr);
  uint32_t count = 0;
  cdr >> count;
  if (count == 0) {
    list.clear();
    return;
  }
  if (!layout::stream_holds(cdr, count)) {
    cdr.setState(before_count);
    throw_not_enough_memory();
  }
  try {
    list.resize(count);
    for (std::string & text : list) {
      read_string(cdr, text);
    }
  } catch (const eprosima::fastcdr::exception::Exception &) {
    cdr.setState(before_count);
    throw;
  }
}

bool cdr_deserialize(Cdr & cdr, GetVisualTopics_Response & ros_message)
{
  for (auto list : response_lists) {
    read_string_list(cdr, ros_message.*list);
  }
  return true;
}

size_t get_serialized_size(const GetVisualTopics_Response & ros_message, size_t current_alignment)
{
  size_t offset = current_alignment;
  for (auto list : response_lists) {
    const StringList & strings = ros_message.*list;
    offset = layout::string_list_end(offset, strings.begin(), strings.end(), stored_characters);
  }
  return offset - current_alignment;
}

size_t max_serialized_size_GetVisualTopics_Response(
  bool & full_bounded, bool & is_plain, size_t current_alignment)
{
  return layout::response_max_size(full_bounded, is_plain, current_alignment);
}

static bool _GetVisualTopics_Request__cdr_serialize(const void * untyped_ros_message, Cdr & cdr)
{
  return cdr_serialize(*static_cast<const GetVisualTopics_Request *>(untyped_ros_message), cdr);
}

static bool _GetVisualTopics_Request__cdr_deserialize(Cdr & cdr, void * untyped_ros_message)
{
  return cdr_deserialize(cdr, *static_cast<GetVisualTopics_Request *>(untyped_ros_message));
}

static uint32_t _GetVisualTopics_Request__get_serialized_size(const void * untyped_ros_message)
{
  return static_cast<uint32_t>(
    get_serialized_size(*static_cast<const GetVisualTopics_Request *>(untyped_ros_message), 0));
}

static size_t _GetVisualTopics_Request__max_serialized_size(char & bounds_info)
{
  return layout::classified_max_size<max_serialized_size_GetVisualTopics_Request>(bounds_info);
}

static const message_type_support_callbacks_t _GetVisualTopics_Request__callbacks = {
  "velmora::srv",
  "GetVisualTopics_Request",
  _GetVisualTopics_Request__cdr_serialize,
  _GetVisualTopics_Request__cdr_deserialize,
  _GetVisualTopics_Request__get_serialized_size,
  _GetVisualTopics_Request__max_serialized_size,
};

// The identifier lives in another library, so the handle takes its value when this one loads.
static const rosidl_message_type_support_t _GetVisualTopics_Request__handle = {
  ::rosidl_typesupport_fastrtps_cpp::typesupport_identifier,
  &_GetVisualTopics_Request__callbacks,
  get_message_typesupport_handle_function,
};

static bool _GetVisualTopics_Response__cdr_serialize(const void * untyped_ros_message, Cdr & cdr)
{
  return cdr_serialize(*static_cast<const GetVisualTopics_Response *>(untyped_ros_message), cdr);
}

static bool _GetVisualTopics_Response__cdr_deserialize(Cdr & cdr, void * untyped_ros_message)
{
  return cdr_deserialize(cdr, *static_cast<GetVisualTopics_Response *>(untyped_ros_message));
}

static uint32_t _GetVisualTopics_Response__get_serialized_size(const void * untyped_ros_message)
{
  return static_cast<uint32_t>(
    get_serialized_size(*static_cast<const GetVisualTopics_Response *>(untyped_ros_message), 0));
}

static size_t _GetVisualTopics_Response__max_serialized_size(char & bounds_info)
{
  return layout::classified_max_size<max_serialized_size_GetVisualTopics_Response>(bounds_info);
}

static const message_type_support_callbacks_t _GetVisualTopics_Response__callbacks = {
  "velmora::srv",
  "GetVisualTopics_Response",
  _GetVisualTopics_Response__cdr_serialize,
  _GetVisualTopics_Response__cdr_deserialize,
  _GetVisualTopics_Response__get_serialized_size,
  _GetVisualTopics_Response__max_serialized_size,
};

// The identifier lives in another library, so the handle takes its value when this one loads.
static const rosidl_message_type_support_t _GetVisualTopics_Response__handle = {
  ::rosidl_typesupport_fastrtps_cpp::typesupport_identifier,
  &_GetVisualTopics_Response__callbacks,
  get_message_typesupport_handle_function,
};

static const service_type_support_callbacks_t _GetVisualTopics__callbacks = {
  "velmora::srv",
  "GetVisualTopics",
  &_GetVisualTopics_Request__handle,
  &_GetVisualTopics_Response__handle,
};

static const rosidl_service_type_support_t _GetVisualTopics__handle = {
  ::rosidl_typesupport_fastrtps_cpp::typesupport_identifier,
  &_GetVisualTopics__callbacks,
  get_service_typesupport_handle_function,
};

}  // namespace typesupport_fastrtps_cpp
}  // namespace srv
}  // namespace velmora

namespace rosidl_typesupport_fastrtps_cpp
{

template<>
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>()
{
  return &velmora::srv::typesupport_fastrtps_cpp::_GetVisualTopics_Request__handle;
}

template<>
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>()
{
  return &velmora::srv::typesupport_fastrtps_cpp::_GetVisualTopics_Response__handle;
}

template<>
const rosidl_service_type_support_t *
get_service_type_support_handle<velmora::srv::GetVisualTopics>()
{
  return &velmora::srv::typesupport_fastrtps_cpp::_GetVisualTopics__handle;
}

}  // namespace rosidl_typesupport_fastrtps_cpp

extern "C"
{
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return &velmora::srv::typesupport_fastrtps_cpp::_GetVisualTopics_Request__handle;
}

const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return &velmora::srv::typesupport_fastrtps_cpp::_GetVisualTopics_Response__handle;
}

const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics()
{
  return &velmora::srv::typesupport_fastrtps_cpp::_GetVisualTopics__handle;
}
}  // extern "C"
