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

// The handles, the tables behind them and the size rules, as the middleware finds them.

#include <gtest/gtest.h>

#include <cstring>

#include "c_header_probe.h"  // NOLINT(build/include_subdir): a private C header, by its name alone
#include "cdr_support.hpp"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"

namespace cdr_test
{
namespace
{

using MessageGetter = const rosidl_message_type_support_t * (*)();
using MaxSize = size_t (*)(bool &, bool &, size_t);
using CMaxSize = size_t (*)(bool *, bool *, size_t);

struct MessageRow
{
  const char * description;
  MessageGetter getter;
  MessageGetter c_getter;
  const char * name;
  MaxSize max_size;
  CMaxSize c_max_size;
  size_t fixed_size;   // the maximum size at an aligned start
  bool grows_with_alignment;
  bool bounded;        // full_bounded and is_plain alike
  char bounds_info;
};

const MessageRow kMessages[] = {
  {"request",
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request,  // NOLINT(whitespace/line_length): a ROS 2 name
    c_probe_request_handle, "GetVisualTopics_Request",
    max_serialized_size_velmora__srv__GetVisualTopics_Request, c_probe_request_max_size,
    1, false, true, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE},
  {"response",
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response,  // NOLINT(whitespace/line_length): a ROS 2 name
    c_probe_response_handle, "GetVisualTopics_Response",
    max_serialized_size_velmora__srv__GetVisualTopics_Response, c_probe_response_max_size,
    16, true, false, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE},
};

void PrintTo(const MessageRow & row, std::ostream * os)
{
  *os << row.description;
}

class MessageHandle : public ::testing::TestWithParam<MessageRow> {};

TEST_P(MessageHandle, CarriesTheDependencysIdentifierPointerAndStaysPut)
{
  const MessageRow & row = GetParam();
  const rosidl_message_type_support_t * handle = row.getter();
  EXPECT_EQ(handle->typesupport_identifier, rosidl_typesupport_fastrtps_c__identifier);
  EXPECT_EQ(row.getter(), handle);
  EXPECT_EQ(row.c_getter(), handle);
}

TEST_P(MessageHandle, HandleFunctionAnswersOnlyItsOwnIdentifier)
{
  const rosidl_message_type_support_t * handle = GetParam().getter();
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_fastrtps_c"), handle);
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_fastrtps_cpp"), nullptr);
}

TEST_P(MessageHandle, CallbacksTableNamesTheMessage)
{
  const MessageRow & row = GetParam();
  const message_type_support_callbacks_t & callbacks = callbacks_of(row.getter());
  EXPECT_STREQ(callbacks.message_namespace_, "velmora::srv");
  EXPECT_STREQ(callbacks.message_name_, row.name);
}

TEST_P(MessageHandle, ClassificationCallbackReportsTheMaximumFromAnAlignedStart)
{
  const MessageRow & row = GetParam();
  char bounds_info = 99;
  EXPECT_EQ(callbacks_of(row.getter()).max_serialized_size(bounds_info), row.fixed_size);
  EXPECT_EQ(bounds_info, row.bounds_info);
}

TEST_P(MessageHandle, MaximumSizeDependsOnTheStartOnlyThroughPadding)
{
  const MessageRow & row = GetParam();
  for (size_t start = 0; start < 8; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    const size_t expected = row.fixed_size + (row.grows_with_alignment ? (4 - start % 4) % 4 : 0);
    bool full_bounded = !row.bounded;
    bool is_plain = !row.bounded;
    EXPECT_EQ(row.max_size(full_bounded, is_plain, start), expected);
    EXPECT_EQ(full_bounded, row.bounded);
    EXPECT_EQ(is_plain, row.bounded);

    bool c_full_bounded = !row.bounded;
    bool c_is_plain = !row.bounded;
    EXPECT_EQ(row.c_max_size(&c_full_bounded, &c_is_plain, start), expected);
    EXPECT_EQ(c_full_bounded, row.bounded);
    EXPECT_EQ(c_is_plain, row.bounded);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Messages, MessageHandle, ::testing::ValuesIn(kMessages),
  [](const ::testing::TestParamInfo<MessageRow> & info) {
    return std::string(info.param.description);
  });

TEST(ServiceHandle, PointsAtBothMessageHandles)
{
  const rosidl_service_type_support_t * handle =
    rosidl_typesupport_fastrtps_c__get_service_type_support_handle__velmora__srv__GetVisualTopics();
  EXPECT_EQ(handle->typesupport_identifier, rosidl_typesupport_fastrtps_c__identifier);
  EXPECT_EQ(c_probe_service_handle(), handle);
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_fastrtps_c"), handle);
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_introspection_c"), nullptr);

  const auto & callbacks = *static_cast<const service_type_support_callbacks_t *>(handle->data);
  EXPECT_STREQ(callbacks.service_namespace_, "velmora::srv");
  EXPECT_STREQ(callbacks.service_name_, "GetVisualTopics");
  EXPECT_EQ(
    callbacks.request_members_,
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request());  // NOLINT(whitespace/line_length): a ROS 2 name
  EXPECT_EQ(
    callbacks.response_members_,
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
}

TEST(RequestSize, IsOneOctetWithoutLookingAtTheRecord)
{
  for (size_t start = 0; start < 5; ++start) {
    EXPECT_EQ(get_serialized_size_velmora__srv__GetVisualTopics_Request(nullptr, start), 1u);
  }
  EXPECT_EQ(request_callbacks().get_serialized_size(nullptr), 1u);
}

TEST(ResponseSize, CallbackIsTheExactSizeFromAnAlignedStart)
{
  ResponseRecord record({{{"a", "bc"}, {"ab"}, {}, {std::string(1000, 'x')}}});
  const size_t exact = get_serialized_size_velmora__srv__GetVisualTopics_Response(&record.msg, 0);
  // depth ends at 19, rgb after a pad at 31, camera after a pad at 36, points at 36 + 4 + 4 + 1001
  EXPECT_EQ(exact, 1045u);
  EXPECT_EQ(response_callbacks().get_serialized_size(&record.msg), exact);
  EXPECT_EQ(get_serialized_size_velmora__srv__GetVisualTopics_Response(&record.msg, 5), exact + 3);
}

}  // namespace
}  // namespace cdr_test
