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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__STRUCT_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__STRUCT_HPP_

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rosidl_runtime_cpp/message_initialization.hpp"

// The pointer aliases that ROS 2 C++ code expects on every message class.
#define VELMORA__SRV__MESSAGE_POINTER_ALIASES(Message) \
  using Type = Message<ContainerAllocator>; \
  using RawPtr = Type *; \
  using ConstRawPtr = const Type *; \
  using SharedPtr = std::shared_ptr<Type>; \
  using ConstSharedPtr = std::shared_ptr<const Type>; \
  template<typename Deleter = std::default_delete<Type>> \
  using UniquePtrWithDeleter = std::unique_ptr<Type, Deleter>; \
  template<typename Deleter = std::default_delete<Type>> \
  using ConstUniquePtrWithDeleter = std::unique_ptr<const Type, Deleter>; \
  using UniquePtr = UniquePtrWithDeleter<>; \
  using ConstUniquePtr = ConstUniquePtrWithDeleter<>; \
  using WeakPtr = std::weak_ptr<Type>; \
  using ConstWeakPtr = std::weak_ptr<const Type>

namespace velmora
{

namespace srv
{

template<class ContainerAllocator>
struct GetVisualTopics_Request_
{
  VELMORA__SRV__MESSAGE_POINTER_ALIASES(GetVisualTopics_Request_);

  using _refresh_type = bool;

  _refresh_type refresh;

  // No field has a default value, so DEFAULTS_ONLY and SKIP leave the storage as it was.
  explicit GetVisualTopics_Request_(
    rosidl_runtime_cpp::MessageInitialization _init =
    rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    if (rosidl_runtime_cpp::MessageInitialization::ALL == _init ||
      rosidl_runtime_cpp::MessageInitialization::ZERO == _init)
    {
      this->refresh = false;
    }
  }

  explicit GetVisualTopics_Request_(
    const ContainerAllocator & _alloc,
    rosidl_runtime_cpp::MessageInitialization _init =
    rosidl_runtime_cpp::MessageInitialization::ALL)
  : GetVisualTopics_Request_(_init)
  {
    (void)_alloc;
  }

  Type & set__refresh(const bool & _arg)
  {
    this->refresh = _arg;
    return *this;
  }

  bool operator==(const GetVisualTopics_Request_ & other) const
  {
    return this->refresh == other.refresh;
  }

  bool operator!=(const GetVisualTopics_Request_ & other) const
  {
    return !(*this == other);
  }
};

using GetVisualTopics_Request = GetVisualTopics_Request_<std::allocator<void>>;

// The CDR type support calls the request plain: its memory is its one wire octet.
static_assert(sizeof(GetVisualTopics_Request) == 1, "the request is its one boolean");
static_assert(std::is_standard_layout<GetVisualTopics_Request>::value, "refresh lies at offset 0");
static_assert(
  std::is_trivially_destructible<GetVisualTopics_Request>::value,
  "the request owns nothing");

template<class ContainerAllocator>
struct GetVisualTopics_Response_
{
  VELMORA__SRV__MESSAGE_POINTER_ALIASES(GetVisualTopics_Response_);

  using _string_type = std::basic_string<char, std::char_traits<char>,
      typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<char>>;
  using _string_list_type = std::vector<_string_type,
      typename std::allocator_traits<ContainerAllocator>::template rebind_alloc<_string_type>>;

  using _depth_image_topics_type = _string_list_type;
  using _rgb_image_topics_type = _string_list_type;
  using _camera_info_topics_type = _string_list_type;
  using _point_cloud_topics_type = _string_list_type;

  _depth_image_topics_type depth_image_topics;
  _rgb_image_topics_type rgb_image_topics;
  _camera_info_topics_type camera_info_topics;
  _point_cloud_topics_type point_cloud_topics;

  // Lists start empty whatever the mode: no field has a default value.
  explicit GetVisualTopics_Response_(
    rosidl_runtime_cpp::MessageInitialization _init =
    rosidl_runtime_cpp::MessageInitialization::ALL)
  {
    (void)_init;
  }

  explicit GetVisualTopics_Response_(
    const ContainerAllocator & _alloc,
    rosidl_runtime_cpp::MessageInitialization _init =
    rosidl_runtime_cpp::MessageInitialization::ALL)
  : depth_image_topics(typename _string_list_type::allocator_type(_alloc)),
    rgb_image_topics(typename _string_list_type::allocator_type(_alloc)),
    camera_info_topics(typename _string_list_type::allocator_type(_alloc)),
    point_cloud_topics(typename _string_list_type::allocator_type(_alloc))
  {
    (void)_init;
  }

  Type & set__depth_image_topics(const _depth_image_topics_type & _arg)
  {
    this->depth_image_topics = _arg;
    return *this;
  }

  Type & set__rgb_image_topics(const _rgb_image_topics_type & _arg)
  {
    this->rgb_image_topics = _arg;
    return *this;
  }

  Type & set__camera_info_topics(const _camera_info_topics_type & _arg)
  {
    this->camera_info_topics = _arg;
    return *this;
  }

  Type & set__point_cloud_topics(const _point_cloud_topics_type & _arg)
  {
    this->point_cloud_topics = _arg;
    return *this;
  }

  bool operator==(const GetVisualTopics_Response_ & other) const
  {
    return this->depth_image_topics == other.depth_image_topics &&
           this->rgb_image_topics == other.rgb_image_topics &&
           this->camera_info_topics == other.camera_info_topics &&
           this->point_cloud_topics == other.point_cloud_topics;
  }

  bool operator!=(const GetVisualTopics_Response_ & other) const
  {
    return !(*this == other);
  }
};

using GetVisualTopics_Response = GetVisualTopics_Response_<std::allocator<void>>;

// Names the service as a whole; type supports specialise their service getters on it.
struct GetVisualTopics
{
  using Request = velmora::srv::GetVisualTopics_Request;
  using Response = velmora::srv::GetVisualTopics_Response;
};

}  // namespace srv

}  // namespace velmora

#undef VELMORA__SRV__MESSAGE_POINTER_ALIASES

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__STRUCT_HPP_
