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

// A C++ node's view of the installed package: write a response from the C++ class with
// the C++ CDR type support and read it back into a C record with the C one.
#include <cstdio>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"

int main()
{
  velmora::srv::GetVisualTopics::Response response;
  response.point_cloud_topics = {"/lidar/points", "/front/depth/points"};

  std::vector<char> octets(velmora::srv::typesupport_fastrtps_cpp::get_serialized_size(
      response,
      0));
  eprosima::fastcdr::FastBuffer buffer(octets.data(), octets.size());
  eprosima::fastcdr::Cdr writer(buffer);
  velmora::srv::typesupport_fastrtps_cpp::cdr_serialize(response, writer);

  const auto * handle =
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();  // NOLINT(whitespace/line_length): a ROS 2 name
  const auto * callbacks = static_cast<const message_type_support_callbacks_t *>(handle->data);
  velmora__srv__GetVisualTopics_Response * record =
    velmora__srv__GetVisualTopics_Response__create();
  eprosima::fastcdr::Cdr reader(buffer);
  bool ok = record != nullptr && callbacks->cdr_deserialize(reader, record) &&
    record->point_cloud_topics.size == 2 &&
    record->point_cloud_topics.data[1].data == std::string("/front/depth/points");
  velmora__srv__GetVisualTopics_Response__destroy(record);
  std::puts(ok ? "consumer_cpp: ok" : "consumer_cpp: FAILED");
  return ok ? 0 : 1;
}
