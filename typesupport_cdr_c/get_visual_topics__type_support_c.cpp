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

// CDR type support of the C records of GetVisualTopics, for Fast DDS.
//
// The middleware reaches the three handles through the exported getters and calls the
// callbacks behind them with untyped record pointers. Callbacks, tables and handles keep
// the names a generated type support gives them (`_<Message>__cdr_serialize`,
// `__callbacks_<Message>`, `_<Message>__type_support`, `GetVisualTopics__handle`), and
// all of them stay private to this library.

#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

#include "fastcdr/Cdr.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"

#include "get_visual_topics__cdr_layout.hpp"

namespace
{

using eprosima::fastcdr::Cdr;
using Request = velmora__srv__GetVisualTopics_Request;
using Response = velmora__srv__GetVisualTopics_Response;
using StringList = rosidl_runtime_c__String__Sequence;
namespace layout = velmora::srv::cdr_layout;

void report(const char * text)
{
  std::fputs(text, stderr);
}

// The lists of the response in wire order, with the texts that name them in failures.
struct ListField
{
  StringList Response::* member;
  const char * array_failure;
  const char * assign_failure;
};

constexpr ListField kListFields[] = {
  {&Response::depth_image_topics,
    "failed to create array for field 'depth_image_topics'",
    "failed to assign string into field 'depth_image_topics'\n"},
  {&Response::rgb_image_topics,
    "failed to create array for field 'rgb_image_topics'",
    "failed to assign string into field 'rgb_image_topics'\n"},
  {&Response::camera_info_topics,
    "failed to create array for field 'camera_info_topics'",
    "failed to assign string into field 'camera_info_topics'\n"},
  {&Response::point_cloud_topics,
    "failed to create array for field 'point_cloud_topics'",
    "failed to assign string into field 'point_cloud_topics'\n"},
};

static_assert(std::size(kListFields) == layout::kResponseLists, "the layout counts four lists");

// ---- sizes ----------------------------------------------------------------------

size_t stored_characters(const rosidl_runtime_c__String & text)
{
  return text.size;
}

size_t list_end(const StringList & list, size_t offset)
{
  return layout::string_list_end(offset, list.data, list.data + list.size, stored_characters);
}

// ---- writing --------------------------------------------------------------------

bool write(const Request & request, Cdr & cdr)
{
  cdr << layout::stored_flag(request.refresh);
  return true;
}

bool writable(const rosidl_runtime_c__String & text)
{
  // Unsigned sizes: this also refuses a capacity of 0.
  if (text.capacity <= text.size) {
    report("string capacity not greater than size\n");
    return false;
  }
  // A null array cannot hold the NUL that the capacity promises.
  if (text.data == nullptr || text.data[text.size] != '\0') {
    report("string not null-terminated\n");
    return false;
  }
  return true;
}

bool write_list(const StringList & list, Cdr & cdr)
{
  // Narrowing would send a count that disagrees with the elements that follow.
  if (list.size > std::numeric_limits<uint32_t>::max()) {
    report("sequence size exceeds 32-bit count\n");
    return false;
  }
  cdr << static_cast<uint32_t>(list.size);
  const rosidl_runtime_c__String * const first = list.data;
  const rosidl_runtime_c__String * const last = list.data + list.size;
  switch (layout::write_strings_in_place(
      cdr, first, last, stored_characters,
      [](const rosidl_runtime_c__String & text) {
        return writable(text) ? static_cast<const char *>(text.data) : nullptr;
      }))
  {
    case layout::InPlace::kWritten:
      return true;
    case layout::InPlace::kRefused:
      return false;
    case layout::InPlace::kNoRoom:
      break;
  }
  // Element by element, so that the stream raises where it runs out of room.
  for (const rosidl_runtime_c__String * text = first; text != last; ++text) {
    if (!writable(*text)) {
      return false;
    }
    cdr << static_cast<const char *>(text->data);
  }
  return true;
}

bool write(const Response & response, Cdr & cdr)
{
  for (const ListField & field : kListFields) {
    if (!write_list(response.*field.member, cdr)) {
      return false;
    }
  }
  return true;
}

// ---- reading --------------------------------------------------------------------

bool read(Cdr & cdr, Request & request)
{
  request.refresh = layout::read_flag(cdr);
  return true;
}

// Room for one received string at a time: topic names fit in `local`; a longer string
// grows `spill`, which then serves the rest of the message.
struct Scratch
{
  char local[256];
  std::string spill;  // NUL-filled past what it holds
};

// Fast-CDR's own string read builds a new std::string per element; this one refills the
// scratch space and returns its C string, the received characters up to their first NUL.
// What is observable (those characters, the exception and the stream state of a short
// string) is what Fast-CDR's read gives.
const char * read_string(Cdr & cdr, Scratch & scratch)
{
  Cdr::state before_length(cdr);
  uint32_t length = 0;
  cdr >> length;
  char * room = length < sizeof scratch.local ? scratch.local :
    length < scratch.spill.size() ? scratch.spill.data() : nullptr;
  if (room == nullptr) {
    // Growing allocates anyway; Fast-CDR's read checks the length before it does.
    cdr.setState(before_length);
    cdr >> scratch.spill;
    scratch.spill.resize(scratch.spill.capacity());
    return scratch.spill.c_str();
  }
  try {
    cdr.deserializeArray(room, length);
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    cdr.setState(before_length);
    throw;
  }
  room[length] = '\0';
  return room;
}

bool read_list(Cdr & cdr, Response & response, const ListField & field, Scratch & scratch)
{
  StringList & list = response.*field.member;
  uint32_t count = 0;
  cdr >> count;
  // Every element takes at least one octet: a larger count cannot be honest.
  if (!layout::stream_holds(cdr, count)) {
    report("sequence size exceeds remaining buffer\n");
    return false;
  }
  if (list.data != nullptr) {
    rosidl_runtime_c__String__Sequence__fini(&list);
  }
  if (!rosidl_runtime_c__String__Sequence__init(&list, count)) {
    report(field.array_failure);
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    const char * text = read_string(cdr, scratch);
    rosidl_runtime_c__String & element = list.data[i];
    if (element.data == nullptr) {
      (void)rosidl_runtime_c__String__init(&element);
    }
    if (!rosidl_runtime_c__String__assign(&element, text)) {
      report(field.assign_failure);
      return false;
    }
  }
  return true;
}

bool read(Cdr & cdr, Response & response)
{
  Scratch scratch;
  for (const ListField & field : kListFields) {
    if (!read_list(cdr, response, field, scratch)) {
      return false;
    }
  }
  return true;
}

// ---- callbacks ------------------------------------------------------------------

constexpr char kNullRecord[] = "ros message handle is null\n";

template<typename Record>
bool serialize_record(const void * untyped_ros_message, Cdr & cdr)
{
  if (untyped_ros_message == nullptr) {
    report(kNullRecord);
    return false;
  }
  return write(*static_cast<const Record *>(untyped_ros_message), cdr);
}

template<typename Record>
bool deserialize_record(Cdr & cdr, void * untyped_ros_message)
{
  if (untyped_ros_message == nullptr) {
    report(kNullRecord);
    return false;
  }
  return read(cdr, *static_cast<Record *>(untyped_ros_message));
}

template<size_t(*ExactSize)(const void *, size_t)>
uint32_t exact_size_from_start(const void * untyped_ros_message)
{
  // The table's slot is 32 bits wide.
  return static_cast<uint32_t>(ExactSize(untyped_ros_message, 0));
}

bool _GetVisualTopics_Request__cdr_serialize(const void * untyped_ros_message, Cdr & cdr)
{
  return serialize_record<velmora__srv__GetVisualTopics_Request>(untyped_ros_message, cdr);
}

bool _GetVisualTopics_Request__cdr_deserialize(Cdr & cdr, void * untyped_ros_message)
{
  return deserialize_record<velmora__srv__GetVisualTopics_Request>(cdr, untyped_ros_message);
}

uint32_t _GetVisualTopics_Request__get_serialized_size(const void * untyped_ros_message)
{
  return exact_size_from_start<get_serialized_size_velmora__srv__GetVisualTopics_Request>(
    untyped_ros_message);
}

size_t _GetVisualTopics_Request__max_serialized_size(char & bounds_info)
{
  return layout::classified_max_size<max_serialized_size_velmora__srv__GetVisualTopics_Request>(
    bounds_info);
}

const message_type_support_callbacks_t __callbacks_GetVisualTopics_Request = {
  "velmora::srv",
  "GetVisualTopics_Request",
  _GetVisualTopics_Request__cdr_serialize,
  _GetVisualTopics_Request__cdr_deserialize,
  _GetVisualTopics_Request__get_serialized_size,
  _GetVisualTopics_Request__max_serialized_size,
};

// The identifier is a variable of another library: the handle takes its value at load,
// before any getter can be called.
const rosidl_message_type_support_t _GetVisualTopics_Request__type_support = {
  rosidl_typesupport_fastrtps_c__identifier,
  &__callbacks_GetVisualTopics_Request,
  get_message_typesupport_handle_function,
};

bool _GetVisualTopics_Response__cdr_serialize(const void * untyped_ros_message, Cdr & cdr)
{
  return serialize_record<velmora__srv__GetVisualTopics_Response>(untyped_ros_message, cdr);
}

bool _GetVisualTopics_Response__cdr_deserialize(Cdr & cdr, void * untyped_ros_message)
{
  return deserialize_record<velmora__srv__GetVisualTopics_Response>(cdr, untyped_ros_message);
}

uint32_t _GetVisualTopics_Response__get_serialized_size(const void * untyped_ros_message)
{
  return exact_size_from_start<get_serialized_size_velmora__srv__GetVisualTopics_Response>(
    untyped_ros_message);
}

size_t _GetVisualTopics_Response__max_serialized_size(char & bounds_info)
{
  return layout::classified_max_size<max_serialized_size_velmora__srv__GetVisualTopics_Response>(
    bounds_info);
}

const message_type_support_callbacks_t __callbacks_GetVisualTopics_Response = {
  "velmora::srv",
  "GetVisualTopics_Response",
  _GetVisualTopics_Response__cdr_serialize,
  _GetVisualTopics_Response__cdr_deserialize,
  _GetVisualTopics_Response__get_serialized_size,
  _GetVisualTopics_Response__max_serialized_size,
};

// The identifier is a variable of another library: the handle takes its value at load,
// before any getter can be called.
const rosidl_message_type_support_t _GetVisualTopics_Response__type_support = {
  rosidl_typesupport_fastrtps_c__identifier,
  &__callbacks_GetVisualTopics_Response,
  get_message_typesupport_handle_function,
};

const service_type_support_callbacks_t GetVisualTopics__callbacks = {
  "velmora::srv",
  "GetVisualTopics",
  &_GetVisualTopics_Request__type_support,
  &_GetVisualTopics_Response__type_support,
};

const rosidl_service_type_support_t GetVisualTopics__handle = {
  rosidl_typesupport_fastrtps_c__identifier,
  &GetVisualTopics__callbacks,
  get_service_typesupport_handle_function,
};

}  // namespace

extern "C"
{
size_t get_serialized_size_velmora__srv__GetVisualTopics_Request(
  const void * untyped_ros_message, size_t current_alignment)
{
  (void)untyped_ros_message;  // one boolean, whatever the record holds
  return layout::request_size(current_alignment);
}

size_t get_serialized_size_velmora__srv__GetVisualTopics_Response(
  const void * untyped_ros_message, size_t current_alignment)
{
  const auto & response = *static_cast<const Response *>(untyped_ros_message);
  size_t offset = current_alignment;
  for (const ListField & field : kListFields) {
    offset = list_end(response.*field.member, offset);
  }
  return offset - current_alignment;
}

size_t max_serialized_size_velmora__srv__GetVisualTopics_Request(
  bool & full_bounded, bool & is_plain, size_t current_alignment)
{
  (void)current_alignment;  // a boolean takes no alignment step
  return layout::request_max_size(full_bounded, is_plain, offsetof(Request, refresh));
}

size_t max_serialized_size_velmora__srv__GetVisualTopics_Response(
  bool & full_bounded, bool & is_plain, size_t current_alignment)
{
  return layout::response_max_size(full_bounded, is_plain, current_alignment);
}

const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return &_GetVisualTopics_Request__type_support;
}

const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return &_GetVisualTopics_Response__type_support;
}

const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_c__get_service_type_support_handle__velmora__srv__GetVisualTopics(
  void)
{
  return &GetVisualTopics__handle;
}
}  // extern "C"
