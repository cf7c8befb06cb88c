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

#include <cstddef>
#include <random>
#include <string>
#include <tuple>

#include "cdr_streams.hpp"
#include "cdr_support.hpp"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.h"

namespace cdr_test
{
namespace
{

namespace ts = velmora::srv::typesupport_fastrtps_cpp;
using CRecord = velmora__srv__GetVisualTopics_Response;

// Holds the C and C++ Fast-CDR support for one service to the same octets, sizes and bounds. Each
// random response is copied into a C record, written by both sides at the same offset, and then
// read by the side that did not write it. The remaining tests compare the request's octets, the
// maximum sizes and the callback tables. This array must keep the order of kLists, because the
// copies between C and C++ pair the two by index.
constexpr rosidl_runtime_c__String__Sequence CRecord::* kCLists[] = {
  &CRecord::depth_image_topics,
  &CRecord::rgb_image_topics,
  &CRecord::camera_info_topics,
  &CRecord::point_cloud_topics,
};

// A C response record for the length of a scope.
class CResponse
{
public:
  CResponse() {EXPECT_TRUE(velmora__srv__GetVisualTopics_Response__init(&record_));}
  // Delegating to the default constructor first gives every sequence a valid state, which the fini
  // calls below rely on.
  explicit CResponse(const GetVisualTopics_Response & from)
  : CResponse()
  {
    for (size_t list = 0; list < 4; ++list) {
      rosidl_runtime_c__String__Sequence & target = record_.*kCLists[list];
      const StringList & source = from.*kLists[list];
      // Init overwrites the sequence without freeing what it held, so fini has to come first.
      rosidl_runtime_c__String__Sequence__fini(&target);
      EXPECT_TRUE(rosidl_runtime_c__String__Sequence__init(&target, source.size()));
      for (size_t i = 0; i < source.size(); ++i) {
        // The length is passed explicitly, so a NUL inside a name would not cut the copy short.
        EXPECT_TRUE(
          rosidl_runtime_c__String__assignn(&target.data[i], source[i].data(), source[i].size()));
      }
    }
  }
  ~CResponse() {velmora__srv__GetVisualTopics_Response__fini(&record_);}
  // A copied record would share its sequences with the original, and both destructors would
  // release them.
  CResponse(const CResponse &) = delete;
  CResponse & operator=(const CResponse &) = delete;

  // The record stays owned here: callers may fill it through the pointer but must not finalize it.
  CRecord * get() {return &record_;}

  // Appends to lists that start empty and takes each string by its stored size, so the result can
  // be compared with ==.
  GetVisualTopics_Response to_cpp() const
  {
    GetVisualTopics_Response response;
    for (size_t list = 0; list < 4; ++list) {
      const rosidl_runtime_c__String__Sequence & source = record_.*kCLists[list];
      for (size_t i = 0; i < source.size; ++i) {
        (response.*kLists[list]).emplace_back(source.data[i].data, source.data[i].size);
      }
    }
    return response;
  }

private:
  CRecord record_;
};

using Placement = std::tuple<Cdr::Endianness, size_t>;

class CdrCAndCppAgreementTest : public ::testing::TestWithParam<Placement>
{
protected:
  Cdr::Endianness order() const {return std::get<0>(GetParam());}
  size_t offset() const {return std::get<1>(GetParam());}
};

TEST_P(CdrCAndCppAgreementTest, RandomResponsesSameOctetsBothWays)
{
  // Each placement gets its own repeatable seed: offset 2 gives 7921 for little endian and 8021
  // for big endian.
  std::mt19937 rng(7919u + static_cast<unsigned>(offset()) +
    (order() == Cdr::Endianness::BIG_ENDIANNESS ? 100u : 0u));
  for (int i = 0; i < 150; ++i) {
    const GetVisualTopics_Response response = random_response(rng);
    CResponse record(response);

    // Both buffers start filled with kFill, so padding that both writers skip compares equal,
    // while a value stored there by only one of them shows up as a difference.
    WriteStream cpp_out(order(), offset());
    ASSERT_TRUE(ts::cdr_serialize(response, cpp_out.cdr()));
    WriteStream c_out(order(), offset());
    ASSERT_TRUE(response_callbacks().cdr_serialize(record.get(), c_out.cdr()));
    ASSERT_EQ(cpp_out.octets(), c_out.octets());

    // The size depends on the offset because it includes leading padding: four empty lists take 16
    // octets at offset 0 but 19 at offset 1, where 3 octets precede the first count.
    const size_t exact = ts::get_serialized_size(response, offset());
    ASSERT_EQ(exact, cpp_out.written());
    ASSERT_EQ(
      get_serialized_size_velmora__srv__GetVisualTopics_Response(record.get(), offset()),
      exact);
    // The table's size callback takes no offset, so its counterpart is the size at offset 0.
    ASSERT_EQ(
      response_callbacks().get_serialized_size(record.get()),
      ts::get_serialized_size(response, 0));

    // The target already holds text in every list, so an element the reader fails to replace or
    // remove breaks the comparison.
    ReadStream c_in(order(), offset(), cpp_out.octets());
    CResponse c_read(stale_response());
    ASSERT_TRUE(response_callbacks().cdr_deserialize(c_in.cdr(), c_read.get()));
    ASSERT_EQ(c_read.to_cpp(), response);

    ReadStream cpp_in(order(), offset(), c_out.octets());
    GetVisualTopics_Response cpp_read = stale_response();
    ASSERT_TRUE(ts::cdr_deserialize(cpp_in.cdr(), cpp_read));
    ASSERT_EQ(cpp_read, response);
  }
}

TEST_P(CdrCAndCppAgreementTest, RequestOctetsAgree)
{
  for (bool refresh : {false, true}) {
    GetVisualTopics_Request request;
    request.refresh = refresh;
    velmora__srv__GetVisualTopics_Request record{refresh};

    WriteStream cpp_out(order(), offset());
    ts::cdr_serialize(request, cpp_out.cdr());
    WriteStream c_out(order(), offset());
    ASSERT_TRUE(request_callbacks().cdr_serialize(&record, c_out.cdr()));
    EXPECT_EQ(cpp_out.octets(), c_out.octets());

    ReadStream c_in(order(), offset(), cpp_out.octets());
    // Starts at the opposite value, so a read that leaves the field untouched fails.
    velmora__srv__GetVisualTopics_Request c_read{!refresh};
    ASSERT_TRUE(request_callbacks().cdr_deserialize(c_in.cdr(), &c_read));
    EXPECT_EQ(c_read.refresh, refresh);
  }
}

TEST_P(CdrCAndCppAgreementTest, MaximumSizesAgree)
{
  // The C and C++ flags start out opposite, so they cannot match after the first calls unless at
  // least one side sets them.
  bool c_full = false;
  bool c_plain = false;
  bool cpp_full = true;
  bool cpp_plain = true;
  EXPECT_EQ(
    max_serialized_size_velmora__srv__GetVisualTopics_Response(c_full, c_plain, offset()),
    ts::max_serialized_size_GetVisualTopics_Response(cpp_full, cpp_plain, offset()));
  EXPECT_EQ(c_full, cpp_full);
  EXPECT_EQ(c_plain, cpp_plain);
  EXPECT_EQ(
    max_serialized_size_velmora__srv__GetVisualTopics_Request(c_full, c_plain, offset()),
    ts::max_serialized_size_GetVisualTopics_Request(cpp_full, cpp_plain, offset()));
  EXPECT_EQ(c_full, cpp_full);
  EXPECT_EQ(c_plain, cpp_plain);
}

// Offsets 0 to 3 cover every position relative to the 4-octet alignment of a count; with two byte
// orders that makes eight placements, named like little_at_1.
INSTANTIATE_TEST_SUITE_P(
  Placements, CdrCAndCppAgreementTest,
  ::testing::Combine(
    ::testing::Values(Cdr::Endianness::LITTLE_ENDIANNESS, Cdr::Endianness::BIG_ENDIANNESS),
    ::testing::Values(0u, 1u, 2u, 3u)),
  [](const ::testing::TestParamInfo<Placement> & info) {
    return std::string(order_name(std::get<0>(info.param))) + "_at_" +
    std::to_string(std::get<1>(info.param));
  });

TEST(CdrCAndCppClassificationTest, BoundsInfoAndMaximumAgree)
{
  // Pairs each C callback table with the C++ handle for the same message.
  for (const auto & pair : {std::make_pair(
        &request_callbacks(),
        rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request()),  // NOLINT(whitespace/line_length): a ROS 2 name
      std::make_pair(
        &response_callbacks(),
        rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response())})  // NOLINT(whitespace/line_length): a ROS 2 name
  {
    const auto & cpp = *static_cast<const message_type_support_callbacks_t *>(pair.second->data);
    // Different starting values keep the two from matching when neither callback writes its
    // result.
    char c_bounds = 42;
    char cpp_bounds = 43;
    EXPECT_EQ(pair.first->max_serialized_size(c_bounds), cpp.max_serialized_size(cpp_bounds));
    EXPECT_EQ(c_bounds, cpp_bounds);
  }
}

}  // namespace
}  // namespace cdr_test
