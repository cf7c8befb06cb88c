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

#include "c_header_probe.h"  // NOLINT(build/include_subdir): a private C header, by its name alone

#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"

size_t c_probe_request_max_size(bool * full_bounded, bool * is_plain, size_t current_alignment)
{
  return max_serialized_size_velmora__srv__GetVisualTopics_Request(
    full_bounded, is_plain, current_alignment);
}

size_t c_probe_response_max_size(bool * full_bounded, bool * is_plain, size_t current_alignment)
{
  return max_serialized_size_velmora__srv__GetVisualTopics_Response(
    full_bounded, is_plain, current_alignment);
}

const rosidl_message_type_support_t * c_probe_request_handle(void)
{
  return
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request();  // NOLINT(whitespace/line_length): a ROS 2 name
}

const rosidl_message_type_support_t * c_probe_response_handle(void)
{
  return
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();  // NOLINT(whitespace/line_length): a ROS 2 name
}

const rosidl_service_type_support_t * c_probe_service_handle(void)
{
  return
    rosidl_typesupport_fastrtps_c__get_service_type_support_handle__velmora__srv__GetVisualTopics();
}
