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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__BUILDER_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__BUILDER_HPP_

#include <utility>

#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

namespace velmora
{

namespace srv
{

// Each step sets one field and hands on the next, so a built message names every field.
namespace builder
{

class Init_GetVisualTopics_Request_refresh
{
public:
  Init_GetVisualTopics_Request_refresh()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {}
  ::velmora::srv::GetVisualTopics_Request refresh(
    ::velmora::srv::GetVisualTopics_Request::_refresh_type arg)
  {
    msg_.refresh = std::move(arg);
    return std::move(msg_);
  }

private:
  ::velmora::srv::GetVisualTopics_Request msg_;
};

class Init_GetVisualTopics_Response_point_cloud_topics
{
public:
  explicit Init_GetVisualTopics_Response_point_cloud_topics(
    ::velmora::srv::GetVisualTopics_Response && msg)
  : msg_(std::move(msg))
  {}
  ::velmora::srv::GetVisualTopics_Response point_cloud_topics(
    ::velmora::srv::GetVisualTopics_Response::_point_cloud_topics_type arg)
  {
    msg_.point_cloud_topics = std::move(arg);
    return std::move(msg_);
  }

private:
  ::velmora::srv::GetVisualTopics_Response msg_;
};

class Init_GetVisualTopics_Response_camera_info_topics
{
public:
  explicit Init_GetVisualTopics_Response_camera_info_topics(
    ::velmora::srv::GetVisualTopics_Response && msg)
  : msg_(std::move(msg))
  {}
  Init_GetVisualTopics_Response_point_cloud_topics camera_info_topics(
    ::velmora::srv::GetVisualTopics_Response::_camera_info_topics_type arg)
  {
    msg_.camera_info_topics = std::move(arg);
    return Init_GetVisualTopics_Response_point_cloud_topics(std::move(msg_));
  }

private:
  ::velmora::srv::GetVisualTopics_Response msg_;
};

class Init_GetVisualTopics_Response_rgb_image_topics
{
public:
  explicit Init_GetVisualTopics_Response_rgb_image_topics(
    ::velmora::srv::GetVisualTopics_Response && msg)
  : msg_(std::move(msg))
  {}
  Init_GetVisualTopics_Response_camera_info_topics rgb_image_topics(
    ::velmora::srv::GetVisualTopics_Response::_rgb_image_topics_type arg)
  {
    msg_.rgb_image_topics = std::move(arg);
    return Init_GetVisualTopics_Response_camera_info_topics(std::move(msg_));
  }

private:
  ::velmora::srv::GetVisualTopics_Response msg_;
};

class Init_GetVisualTopics_Response_depth_image_topics
{
public:
  Init_GetVisualTopics_Response_depth_image_topics()
  : msg_(::rosidl_runtime_cpp::MessageInitialization::SKIP)
  {}
  Init_GetVisualTopics_Response_rgb_image_topics depth_image_topics(
    ::velmora::srv::GetVisualTopics_Response::_depth_image_topics_type arg)
  {
    msg_.depth_image_topics = std::move(arg);
    return Init_GetVisualTopics_Response_rgb_image_topics(std::move(msg_));
  }

private:
  ::velmora::srv::GetVisualTopics_Response msg_;
};

}  // namespace builder

}  // namespace srv

template<typename MessageType>
auto build();

template<>
inline auto build<::velmora::srv::GetVisualTopics_Request>()
{
  return velmora::srv::builder::Init_GetVisualTopics_Request_refresh();
}

template<>
inline auto build<::velmora::srv::GetVisualTopics_Response>()
{
  return velmora::srv::builder::Init_GetVisualTopics_Response_depth_image_topics();
}

}  // namespace velmora

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__BUILDER_HPP_
