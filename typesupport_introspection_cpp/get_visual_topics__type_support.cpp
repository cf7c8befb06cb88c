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

// Introspection of the GetVisualTopics C++ classes, for code that serialises or
// inspects messages by reflection.
//
// Naming: tables and functions live in velmora::srv::rosidl_typesupport_introspection_cpp
// as <Msg>_<what>; a response field's accessors are <kind>__GetVisualTopics_Response__<field>.
// Dispatchers look the C-linkage getters up by symbol name, so every exported name is interface.
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"

#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_cpp.hpp"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

namespace velmora::srv::rosidl_typesupport_introspection_cpp
{

namespace introspection = ::rosidl_typesupport_introspection_cpp;

using Request = GetVisualTopics_Request;
using Response = GetVisualTopics_Response;
using StringList = Response::_string_list_type;
using String = StringList::value_type;

namespace
{

// The caller owns the storage (at least size_of_ bytes, suitably aligned); these
// only begin and end the object's lifetime in it.
template<typename Message>
void construct_in(void * message_memory, ::rosidl_runtime_cpp::MessageInitialization mode)
{
  ::new (message_memory) Message(mode);
}

template<typename Message>
void destroy_in(void * message_memory)
{
  std::destroy_at(static_cast<Message *>(message_memory));
}

// Accessors get the list's own address, never the message's; no index is checked. The
// element's address is computed from data(), not taken through operator[], which aborts
// under -D_GLIBCXX_ASSERTIONS for an index equal to the size.

size_t list_size(const void * untyped_list)
{
  return static_cast<const StringList *>(untyped_list)->size();
}

const void * list_item_const(const void * untyped_list, size_t index)
{
  return static_cast<const StringList *>(untyped_list)->data() + index;
}

void * list_item(void * untyped_list, size_t index)
{
  return static_cast<StringList *>(untyped_list)->data() + index;
}

void list_fetch(const void * untyped_list, size_t index, void * untyped_value)
{
  *static_cast<String *>(untyped_value) =
    *static_cast<const String *>(list_item_const(untyped_list, index));
}

void list_assign(void * untyped_list, size_t index, const void * untyped_value)
{
  *static_cast<String *>(list_item(
    untyped_list,
    index)) = *static_cast<const String *>(untyped_value);
}

void list_resize(void * untyped_list, size_t size)
{
  static_cast<StringList *>(untyped_list)->resize(size);
}

}  // namespace

void GetVisualTopics_Request_init_function(
  void * message_memory, ::rosidl_runtime_cpp::MessageInitialization mode)
{
  construct_in<Request>(message_memory, mode);
}

void GetVisualTopics_Request_fini_function(void * message_memory)
{
  destroy_in<Request>(message_memory);
}

void GetVisualTopics_Response_init_function(
  void * message_memory, ::rosidl_runtime_cpp::MessageInitialization mode)
{
  construct_in<Response>(message_memory, mode);
}

void GetVisualTopics_Response_fini_function(void * message_memory)
{
  destroy_in<Response>(message_memory);
}

size_t size_function__GetVisualTopics_Response__depth_image_topics(const void * untyped_list)
{
  return list_size(untyped_list);
}

const void * get_const_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list, size_t index)
{
  return list_item_const(untyped_list, index);
}

void * get_function__GetVisualTopics_Response__depth_image_topics(void * untyped_list, size_t index)
{
  return list_item(untyped_list, index);
}

void fetch_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list,
  size_t index,
  void * untyped_value)
{
  list_fetch(untyped_list, index, untyped_value);
}

void assign_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list,
  size_t index,
  const void * untyped_value)
{
  list_assign(untyped_list, index, untyped_value);
}

void resize_function__GetVisualTopics_Response__depth_image_topics(void * untyped_list, size_t size)
{
  list_resize(untyped_list, size);
}

size_t size_function__GetVisualTopics_Response__rgb_image_topics(const void * untyped_list)
{
  return list_size(untyped_list);
}

const void * get_const_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list, size_t index)
{
  return list_item_const(untyped_list, index);
}

void * get_function__GetVisualTopics_Response__rgb_image_topics(void * untyped_list, size_t index)
{
  return list_item(untyped_list, index);
}

void fetch_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list,
  size_t index, void * untyped_value)
{
  list_fetch(untyped_list, index, untyped_value);
}

void assign_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list, size_t index,
  const void * untyped_value)
{
  list_assign(untyped_list, index, untyped_value);
}

void resize_function__GetVisualTopics_Response__rgb_image_topics(void * untyped_list, size_t size)
{
  list_resize(untyped_list, size);
}

size_t size_function__GetVisualTopics_Response__camera_info_topics(const void * untyped_list)
{
  return list_size(untyped_list);
}

const void * get_const_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list, size_t index)
{
  return list_item_const(untyped_list, index);
}

void * get_function__GetVisualTopics_Response__camera_info_topics(void * untyped_list, size_t index)
{
  return list_item(untyped_list, index);
}

void fetch_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list,
  size_t index,
  void * untyped_value)
{
  list_fetch(untyped_list, index, untyped_value);
}

void assign_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list,
  size_t index,
  const void * untyped_value)
{
  list_assign(untyped_list, index, untyped_value);
}

void resize_function__GetVisualTopics_Response__camera_info_topics(void * untyped_list, size_t size)
{
  list_resize(untyped_list, size);
}

size_t size_function__GetVisualTopics_Response__point_cloud_topics(const void * untyped_list)
{
  return list_size(untyped_list);
}

const void * get_const_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list, size_t index)
{
  return list_item_const(untyped_list, index);
}

void * get_function__GetVisualTopics_Response__point_cloud_topics(void * untyped_list, size_t index)
{
  return list_item(untyped_list, index);
}

void fetch_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list,
  size_t index,
  void * untyped_value)
{
  list_fetch(untyped_list, index, untyped_value);
}

void assign_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list,
  size_t index,
  const void * untyped_value)
{
  list_assign(untyped_list, index, untyped_value);
}

void resize_function__GetVisualTopics_Response__point_cloud_topics(void * untyped_list, size_t size)
{
  list_resize(untyped_list, size);
}

// Member tables

static const introspection::MessageMember GetVisualTopics_Request_message_member_array[] = {
  {
    "refresh",  // name_
    introspection::ROS_TYPE_BOOLEAN,  // type_id_
    0,  // string_upper_bound_
    nullptr,  // members_
    false,  // is_array_
    0,  // array_size_
    false,  // is_upper_bound_
    offsetof(Request, refresh),  // offset_
    nullptr,  // default_value_
    // Read and written in place, at the object plus offset_.
    nullptr,  // size_function
    nullptr,  // get_const_function
    nullptr,  // get_function
    nullptr,  // fetch_function
    nullptr,  // assign_function
    nullptr,  // resize_function
  },
};

// Unbounded lists of unbounded strings, in the columns of the request's row.
static const introspection::MessageMember GetVisualTopics_Response_message_member_array[] = {
  {
    "depth_image_topics", introspection::ROS_TYPE_STRING, 0, nullptr, true, 0, false,
    offsetof(Response, depth_image_topics), nullptr,
    size_function__GetVisualTopics_Response__depth_image_topics,
    get_const_function__GetVisualTopics_Response__depth_image_topics,
    get_function__GetVisualTopics_Response__depth_image_topics,
    fetch_function__GetVisualTopics_Response__depth_image_topics,
    assign_function__GetVisualTopics_Response__depth_image_topics,
    resize_function__GetVisualTopics_Response__depth_image_topics,
  },
  {
    "rgb_image_topics", introspection::ROS_TYPE_STRING, 0, nullptr, true, 0, false,
    offsetof(Response, rgb_image_topics), nullptr,
    size_function__GetVisualTopics_Response__rgb_image_topics,
    get_const_function__GetVisualTopics_Response__rgb_image_topics,
    get_function__GetVisualTopics_Response__rgb_image_topics,
    fetch_function__GetVisualTopics_Response__rgb_image_topics,
    assign_function__GetVisualTopics_Response__rgb_image_topics,
    resize_function__GetVisualTopics_Response__rgb_image_topics,
  },
  {
    "camera_info_topics", introspection::ROS_TYPE_STRING, 0, nullptr, true, 0, false,
    offsetof(Response, camera_info_topics), nullptr,
    size_function__GetVisualTopics_Response__camera_info_topics,
    get_const_function__GetVisualTopics_Response__camera_info_topics,
    get_function__GetVisualTopics_Response__camera_info_topics,
    fetch_function__GetVisualTopics_Response__camera_info_topics,
    assign_function__GetVisualTopics_Response__camera_info_topics,
    resize_function__GetVisualTopics_Response__camera_info_topics,
  },
  {
    "point_cloud_topics", introspection::ROS_TYPE_STRING, 0, nullptr, true, 0, false,
    offsetof(Response, point_cloud_topics), nullptr,
    size_function__GetVisualTopics_Response__point_cloud_topics,
    get_const_function__GetVisualTopics_Response__point_cloud_topics,
    get_function__GetVisualTopics_Response__point_cloud_topics,
    fetch_function__GetVisualTopics_Response__point_cloud_topics,
    assign_function__GetVisualTopics_Response__point_cloud_topics,
    resize_function__GetVisualTopics_Response__point_cloud_topics,
  },
};

static const introspection::MessageMembers GetVisualTopics_Request_message_members = {
  "velmora::srv",  // message_namespace_
  "GetVisualTopics_Request",  // message_name_
  std::size(GetVisualTopics_Request_message_member_array),  // member_count_
  sizeof(Request),  // size_of_
  GetVisualTopics_Request_message_member_array,  // members_
  GetVisualTopics_Request_init_function,  // init_function
  GetVisualTopics_Request_fini_function,  // fini_function
};

static const introspection::MessageMembers GetVisualTopics_Response_message_members = {
  "velmora::srv",
  "GetVisualTopics_Response",
  std::size(GetVisualTopics_Response_message_member_array),
  sizeof(Response),
  GetVisualTopics_Response_message_member_array,
  GetVisualTopics_Response_init_function,
  GetVisualTopics_Response_fini_function,
};

// Filled in by the service getter.
static introspection::ServiceMembers GetVisualTopics_service_members = {
  "velmora::srv",  // service_namespace_
  "GetVisualTopics",  // service_name_
  nullptr,  // request_members_
  nullptr,  // response_members_
};

// The identifier is the dependency's own pointer, known only once that library is
// loaded: these handles are initialised at load, in definition order.
static rosidl_message_type_support_t GetVisualTopics_Request_message_type_support_handle = {
  introspection::typesupport_identifier,
  &GetVisualTopics_Request_message_members,
  get_message_typesupport_handle_function,
};

static rosidl_message_type_support_t GetVisualTopics_Response_message_type_support_handle = {
  introspection::typesupport_identifier,
  &GetVisualTopics_Response_message_members,
  get_message_typesupport_handle_function,
};

static rosidl_service_type_support_t GetVisualTopics_service_type_support_handle = {
  introspection::typesupport_identifier,
  &GetVisualTopics_service_members,
  get_service_typesupport_handle_function,
};

}  // namespace velmora::srv::rosidl_typesupport_introspection_cpp

namespace rosidl_typesupport_introspection_cpp
{

namespace tables = ::velmora::srv::rosidl_typesupport_introspection_cpp;

template<>
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>()
{
  return &tables::GetVisualTopics_Request_message_type_support_handle;
}

template<>
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>()
{
  return &tables::GetVisualTopics_Response_message_type_support_handle;
}

namespace
{

// Both pointers, written together whenever either is null.
void complete_service_members()
{
  auto * service = static_cast<ServiceMembers *>(
    const_cast<void *>(tables::GetVisualTopics_service_type_support_handle.data));
  if (__atomic_load_n(&service->request_members_, __ATOMIC_ACQUIRE) == nullptr ||
    __atomic_load_n(&service->response_members_, __ATOMIC_ACQUIRE) == nullptr)
  {
    __atomic_store_n(
      &service->request_members_, static_cast<const MessageMembers *>(
        get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>()->data),
      __ATOMIC_RELEASE);
    __atomic_store_n(
      &service->response_members_, static_cast<const MessageMembers *>(
        get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>()->data),
      __ATOMIC_RELEASE);
  }
}

}  // namespace

template<>
const rosidl_service_type_support_t *
get_service_type_support_handle<velmora::srv::GetVisualTopics>()
{
  // The first fill is a one-time initialisation (a function-local static) that concurrent
  // first callers wait for; every call then fills the pointers again if it finds one null.
  [[maybe_unused]] static const bool first_fill = (complete_service_members(), true);
  complete_service_members();
  return &tables::GetVisualTopics_service_type_support_handle;
}

}  // namespace rosidl_typesupport_introspection_cpp

extern "C"
{
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return ::rosidl_typesupport_introspection_cpp::get_message_type_support_handle<
    velmora::srv::GetVisualTopics_Request>();
}

const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return ::rosidl_typesupport_introspection_cpp::get_message_type_support_handle<
    velmora::srv::GetVisualTopics_Response>();
}

const rosidl_service_type_support_t *
rosidl_typesupport_introspection_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return ::rosidl_typesupport_introspection_cpp::get_service_type_support_handle<
    velmora::srv::GetVisualTopics>();
}
}
