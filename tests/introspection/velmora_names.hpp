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

#ifndef TESTS__INTROSPECTION__VELMORA_NAMES_HPP_
#define TESTS__INTROSPECTION__VELMORA_NAMES_HPP_

// What the tests know of velmora's two introspection libraries: the getters that
// dispatchers call, and the names under which each library exports its functions
// and keeps its tables (demangled, for the C++ one).

#include <map>
#include <string>

#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_cpp.hpp"

using MessageGetter = const rosidl_message_type_support_t * (*)();
using ServiceGetter = const rosidl_service_type_support_t * (*)();

const char * const kMessages[] = {"GetVisualTopics_Request", "GetVisualTopics_Response"};
const char * const kResponseFields[] = {
  "depth_image_topics", "rgb_image_topics", "camera_info_topics", "point_cloud_topics"};
const char * const kAccessorKinds[] = {"size", "get_const", "get", "fetch", "assign", "resize"};

struct CNames
{
  static constexpr MessageGetter kRequest =
    rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr MessageGetter kResponse =
    rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr ServiceGetter kService =
    rosidl_typesupport_introspection_c__get_service_type_support_handle__velmora__srv__GetVisualTopics;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr const char * kIdentifierText = "rosidl_typesupport_introspection_c";
  static constexpr const char * kOtherIdentifierText = "rosidl_typesupport_introspection_cpp";
  static constexpr const char * kNamespace = "velmora__srv";

  static std::string message_table(const std::string & message, const std::string & what)
  {
    return "velmora__srv__" + message + "__rosidl_typesupport_introspection_c__" + message + "_" +
           what;
  }

  static std::string service_table(const std::string & what)
  {
    return
      "velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_"  // NOLINT(whitespace/line_length): a ROS 2 name
      +
      what;
  }

  static std::string lifecycle(const std::string & message, const std::string & kind)
  {
    return message_table(message, kind + "_function");
  }

  static std::string accessor(const std::string & kind, const std::string & field)
  {
    return "velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__" + kind +
           "_function__GetVisualTopics_Response__" + field;
  }
};

struct CppNames
{
  static constexpr MessageGetter kRequest =
    rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr MessageGetter kResponse =
    rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr ServiceGetter kService =
    rosidl_typesupport_introspection_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr const char * kIdentifierText = "rosidl_typesupport_introspection_cpp";
  static constexpr const char * kOtherIdentifierText = "rosidl_typesupport_introspection_c";
  static constexpr const char * kNamespace = "velmora::srv";

  static std::string message_table(const std::string & message, const std::string & what)
  {
    return "velmora::srv::rosidl_typesupport_introspection_cpp::" + message + "_" + what;
  }

  static std::string service_table(const std::string & what)
  {
    return message_table("GetVisualTopics", what);
  }

  static std::string lifecycle(const std::string & message, const std::string & kind)
  {
    const char * parameters =
      kind == "init" ? "(void*, rosidl_runtime_cpp::MessageInitialization)" : "(void*)";
    return message_table(message, kind + "_function") + parameters;
  }

  static std::string accessor(const std::string & kind, const std::string & field)
  {
    static const std::map<std::string, std::string> parameters = {
      {"size", "(void const*)"},
      {"get_const", "(void const*, unsigned long)"},
      {"get", "(void*, unsigned long)"},
      {"fetch", "(void const*, unsigned long, void*)"},
      {"assign", "(void*, unsigned long, void const*)"},
      {"resize", "(void*, unsigned long)"},
    };
    return "velmora::srv::rosidl_typesupport_introspection_cpp::" + kind +
           "_function__GetVisualTopics_Response__" + field + parameters.at(kind);
  }
};

#endif  // TESTS__INTROSPECTION__VELMORA_NAMES_HPP_
