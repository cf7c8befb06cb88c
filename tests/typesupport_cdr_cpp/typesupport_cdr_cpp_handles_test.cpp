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

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cdr_streams.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"

namespace cdr_test
{
namespace
{

namespace ts = velmora::srv::typesupport_fastrtps_cpp;
using velmora::srv::GetVisualTopics;

const rosidl_message_type_support_t * request_handle()
{
  return
    rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request();  // NOLINT(whitespace/line_length): a ROS 2 name
}

const rosidl_message_type_support_t * response_handle()
{
  return
    rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();  // NOLINT(whitespace/line_length): a ROS 2 name
}

const rosidl_service_type_support_t * service_handle()
{
  return
    rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics();  // NOLINT(whitespace/line_length): a ROS 2 name
}

const message_type_support_callbacks_t * callbacks(const rosidl_message_type_support_t * handle)
{
  return static_cast<const message_type_support_callbacks_t *>(handle->data);
}

TEST(CdrCppHandlesTest, TemplateAndCGettersGiveTheSameHandle)
{
  using rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle;
  using rosidl_typesupport_fastrtps_cpp::get_service_type_support_handle;
  EXPECT_EQ(get_message_type_support_handle<GetVisualTopics_Request>(), request_handle());
  EXPECT_EQ(get_message_type_support_handle<GetVisualTopics_Response>(), response_handle());
  EXPECT_EQ(get_service_type_support_handle<GetVisualTopics>(), service_handle());
  EXPECT_NE(request_handle(), response_handle());
}

// The dependency's own pointer, not a copy of its text.
TEST(CdrCppHandlesTest, CarryTheDependencysIdentifierPointer)
{
  const char * identifier = rosidl_typesupport_fastrtps_cpp::typesupport_identifier;
  EXPECT_EQ(request_handle()->typesupport_identifier, identifier);
  EXPECT_EQ(response_handle()->typesupport_identifier, identifier);
  EXPECT_EQ(service_handle()->typesupport_identifier, identifier);
}

TEST(CdrCppHandlesTest, ServiceTableNamesTheMessageHandles)
{
  const auto * service = static_cast<const service_type_support_callbacks_t *>(
    service_handle()->data);
  EXPECT_STREQ(service->service_namespace_, "velmora::srv");
  EXPECT_STREQ(service->service_name_, "GetVisualTopics");
  EXPECT_EQ(service->request_members_, request_handle());
  EXPECT_EQ(service->response_members_, response_handle());
}

TEST(CdrCppHandlesTest, HandleFunctionAnswersOnlyItsOwnIdentifier)
{
  const char * own = rosidl_typesupport_fastrtps_cpp::typesupport_identifier;
  for (const rosidl_message_type_support_t * handle : {request_handle(), response_handle()}) {
    EXPECT_EQ(handle->func(handle, own), handle);
    EXPECT_EQ(handle->func(handle, "rosidl_typesupport_fastrtps_c"), nullptr);
    EXPECT_EQ(handle->func(handle, "rosidl_typesupport_introspection_cpp"), nullptr);
  }
  const rosidl_service_type_support_t * service = service_handle();
  EXPECT_EQ(service->func(service, own), service);
  EXPECT_EQ(service->func(service, "rosidl_typesupport_fastrtps_c"), nullptr);
}

TEST(CdrCppCallbacksTest, TablesNameTheirMessages)
{
  EXPECT_STREQ(callbacks(request_handle())->message_namespace_, "velmora::srv");
  EXPECT_STREQ(callbacks(request_handle())->message_name_, "GetVisualTopics_Request");
  EXPECT_STREQ(callbacks(response_handle())->message_namespace_, "velmora::srv");
  EXPECT_STREQ(callbacks(response_handle())->message_name_, "GetVisualTopics_Response");
}

TEST(CdrCppCallbacksTest, MaximumSizeClassifiesEachMessage)
{
  char bounds_info = 42;
  EXPECT_EQ(callbacks(request_handle())->max_serialized_size(bounds_info), 1u);
  EXPECT_EQ(bounds_info, ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE);
  bounds_info = 42;
  EXPECT_EQ(callbacks(response_handle())->max_serialized_size(bounds_info), 16u);
  EXPECT_EQ(bounds_info, ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE);
}

// What the middleware does: untyped objects through the tables, sizes from offset 0.
TEST(CdrCppCallbacksTest, UntypedRoundTripThroughTheTables)
{
  const message_type_support_callbacks_t * table = callbacks(response_handle());
  const GetVisualTopics_Response response = make_response({"/d", ""}, {}, {"/camera_info"}, {"/p"});
  WriteStream out(Cdr::Endianness::BIG_ENDIANNESS, 0);
  EXPECT_TRUE(table->cdr_serialize(&response, out.cdr()));
  EXPECT_EQ(table->get_serialized_size(&response), out.written());
  EXPECT_EQ(table->get_serialized_size(&response), ts::get_serialized_size(response, 0));

  ReadStream in(Cdr::Endianness::BIG_ENDIANNESS, 0, out.octets());
  GetVisualTopics_Response read = stale_response();
  EXPECT_TRUE(table->cdr_deserialize(in.cdr(), &read));
  EXPECT_EQ(read, response);

  const message_type_support_callbacks_t * request_table = callbacks(request_handle());
  GetVisualTopics_Request request;
  request.refresh = true;
  WriteStream request_out(Cdr::Endianness::LITTLE_ENDIANNESS, 3);
  EXPECT_TRUE(request_table->cdr_serialize(&request, request_out.cdr()));
  EXPECT_EQ(request_out.octets(), Octets{0x01});
  EXPECT_EQ(request_table->get_serialized_size(&request), 1u);
  ReadStream request_in(Cdr::Endianness::LITTLE_ENDIANNESS, 3, Octets{0x02});
  GetVisualTopics_Request read_request;
  EXPECT_TRUE(request_table->cdr_deserialize(request_in.cdr(), &read_request));
  EXPECT_TRUE(read_request.refresh);
}

}  // namespace
}  // namespace cdr_test
