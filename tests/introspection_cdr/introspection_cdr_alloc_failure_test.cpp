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

// Growing a list or a string fails at any allocation: the walker's reader reports it, and
// the message it leaves is released whole by fini (memcheck).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "c_side.hpp"
#include "cpp_side.hpp"
#include "fail_alloc.h"  // NOLINT(build/include_subdir): a private C header, by its name alone
#include "velmora_introspection_cdr/message_type.hpp"
#include "velmora_names.hpp"
#include "walker.hpp"

namespace
{

namespace icdr = velmora::introspection_cdr;

template<typename Side, typename Names>
void expect_each_failure_reported()
{
  const icdr::MessageType type(Names::kResponse());
  Content content;
  content.lists =
  {{"depth_image_topics",
    {"/camera/depth/image_raw", "a text too long for any small-string buffer"}},
    {"rgb_image_topics", {}}, {"camera_info_topics", {"/camera/color/camera_info"}},
    {"point_cloud_topics", {"p"}}};
  std::vector<uint8_t> octets;
  {
    WalkedMessage<Side> source(members_of<Side>(Names::kResponse()));
    Walker<Side>::fill(source, content);
    octets.resize(type.serialized_size(source.data()));
    icdr::CdrWriter writer(octets.data(), octets.size(), icdr::ByteOrder::little);
    ASSERT_TRUE(type.serialize(source.data(), writer));
  }
  int64_t failures = 0;
  for (int64_t n = 1; n < 10000; ++n) {
    std::vector<uint8_t> storage(type.size_of());
    void * message = storage.data();
    type.init(message);
    velmora_fail_alloc_at(n);
    icdr::CdrReader reader(octets.data(), octets.size(), icdr::ByteOrder::little);
    const icdr::ReadStatus status = type.deserialize(reader, message);
    const bool fired = velmora_fail_alloc_fired();
    velmora_fail_alloc_off();
    type.fini(message);
    if (!fired) {
      EXPECT_EQ(status, icdr::ReadStatus::ok);
      break;
    }
    EXPECT_EQ(status, icdr::ReadStatus::out_of_memory) << "allocation " << n;
    ++failures;
  }
  EXPECT_GT(failures, 3) << "the reader allocated too little for the test to mean anything";
}

TEST(AllocationFailure, CWalkerReportsEachOne) {
  expect_each_failure_reported<CSide, CNames>();
}
TEST(AllocationFailure, CppWalkerReportsEachOne) {
  expect_each_failure_reported<CppSide, CppNames>();
}

}  // namespace
