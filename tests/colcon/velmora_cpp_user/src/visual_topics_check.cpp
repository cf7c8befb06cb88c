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

// What rclcpp and its middleware do with an interface package's service: take its type
// support through rosidl_typesupport_cpp, ask it for the CDR and the introspection type
// supports, write a response through the CDR callbacks and read it back, and walk the
// response's members by reflection.

#include <cstdio>
#include <string>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

using velmora::srv::GetVisualTopics;
namespace introspection = rosidl_typesupport_introspection_cpp;

int failures = 0;

void check(bool ok, const std::string & what)
{
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  failures += ok ? 0 : 1;
}

GetVisualTopics::Response sample_response()
{
  GetVisualTopics::Response response;
  response.depth_image_topics = {"/camera/depth/image_rect_raw"};
  response.rgb_image_topics = {"/camera/color/image_raw", "/camera/left/image_raw"};
  response.camera_info_topics = {"/camera/color/camera_info"};
  return response;
}

void check_cdr(const rosidl_service_type_support_t * service)
{
  const rosidl_service_type_support_t * cdr = get_service_typesupport_handle(
    service, rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
  check(cdr != nullptr, "the service handle dispatches to rosidl_typesupport_fastrtps_cpp");
  if (cdr == nullptr) {
    return;
  }
  const auto * service_callbacks = static_cast<const service_type_support_callbacks_t *>(cdr->data);
  const auto * callbacks = static_cast<const message_type_support_callbacks_t *>(
    service_callbacks->response_members_->data);
  check(
    std::string(callbacks->message_name_) == "GetVisualTopics_Response",
    "its response callbacks are GetVisualTopics_Response's");

  const GetVisualTopics::Response response = sample_response();
  const uint32_t size = callbacks->get_serialized_size(&response);
  std::vector<char> octets(size);
  eprosima::fastcdr::FastBuffer out_buffer(octets.data(), octets.size());
  eprosima::fastcdr::Cdr out(
    out_buffer, eprosima::fastcdr::Cdr::DEFAULT_ENDIAN, eprosima::fastcdr::Cdr::DDS_CDR);
  check(callbacks->cdr_serialize(&response, out), "cdr_serialize writes the response");
  check(
    out.getSerializedDataLength() == size,
    "it writes get_serialized_size() = " + std::to_string(size) + " octets");

  eprosima::fastcdr::FastBuffer in_buffer(octets.data(), octets.size());
  eprosima::fastcdr::Cdr in(
    in_buffer, eprosima::fastcdr::Cdr::DEFAULT_ENDIAN, eprosima::fastcdr::Cdr::DDS_CDR);
  GetVisualTopics::Response back;
  check(
    callbacks->cdr_deserialize(in, &back) && back == response,
    "cdr_deserialize reads the same response back");
}

void check_introspection(const rosidl_service_type_support_t * service)
{
  const rosidl_service_type_support_t * reflection = get_service_typesupport_handle(
    service, introspection::typesupport_identifier);
  check(
    reflection != nullptr,
    "the service handle dispatches to rosidl_typesupport_introspection_cpp");
  if (reflection == nullptr) {
    return;
  }
  const auto * members = static_cast<const introspection::ServiceMembers *>(reflection->data);
  const introspection::MessageMembers * response_members = members->response_members_;
  const GetVisualTopics::Response response = sample_response();
  const std::vector<const std::vector<std::string> *> fields = {
    &response.depth_image_topics, &response.rgb_image_topics,
    &response.camera_info_topics, &response.point_cloud_topics};
  check(response_members->member_count_ == fields.size(), "the response has four members");
  for (uint32_t i = 0; i < response_members->member_count_ && i < fields.size(); ++i) {
    const introspection::MessageMember & member = response_members->members_[i];
    const void * field = reinterpret_cast<const char *>(&response) + member.offset_;
    const size_t count = member.size_function(field);
    bool same = member.type_id_ == introspection::ROS_TYPE_STRING && member.is_array_ &&
      field == fields[i] && count == fields[i]->size();
    for (size_t k = 0; same && k < count; ++k) {
      same = *static_cast<const std::string *>(member.get_const_function(field, k)) ==
        (*fields[i])[k];
    }
    check(
      same, std::string("member ") + member.name_ + ": " + std::to_string(count) +
      " strings, read through its accessors");
  }
}

template<typename Message>
void check_message(const char * name)
{
  const rosidl_message_type_support_t * handle =
    rosidl_typesupport_cpp::get_message_type_support_handle<Message>();
  for (const char * identifier : {
      rosidl_typesupport_fastrtps_cpp::typesupport_identifier,
      introspection::typesupport_identifier})
  {
    const rosidl_message_type_support_t * concrete =
      get_message_typesupport_handle(handle, identifier);
    check(
      concrete != nullptr && std::string(concrete->typesupport_identifier) == identifier,
      std::string(name) + "'s handle dispatches to " + identifier);
  }
}

}  // namespace

int main()
{
  const rosidl_service_type_support_t * service =
    rosidl_typesupport_cpp::get_service_type_support_handle<GetVisualTopics>();
  check(
    service != nullptr && std::string(service->typesupport_identifier) ==
    "rosidl_typesupport_cpp", "rosidl_typesupport_cpp gives the service's handle");
  if (service != nullptr) {
    check_cdr(service);
    check_introspection(service);
  }
  check_message<GetVisualTopics::Request>("GetVisualTopics_Request");
  check_message<GetVisualTopics::Response>("GetVisualTopics_Response");
  return failures == 0 ? 0 : 1;
}
