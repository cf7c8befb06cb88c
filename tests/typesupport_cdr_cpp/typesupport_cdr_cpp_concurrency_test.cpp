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

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "cdr_streams.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"

namespace cdr_test
{
namespace
{

// Distinct messages and streams on several threads at once share only the static tables.
TEST(CdrCppConcurrencyTest, DistinctMessagesRoundTripInParallel)
{
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    threads.emplace_back(
      [seed, &mismatches]() {
        const auto * table = static_cast<const message_type_support_callbacks_t *>(
          rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()  // NOLINT(whitespace/line_length): a ROS 2 name
          ->data);
        std::mt19937 rng(seed);
        for (int i = 0; i < 100; ++i) {
          const GetVisualTopics_Response response = random_response(rng);
          WriteStream out(Cdr::Endianness::LITTLE_ENDIANNESS, seed % 4);
          table->cdr_serialize(&response, out.cdr());
          ReadStream in(Cdr::Endianness::LITTLE_ENDIANNESS, seed % 4, out.octets());
          GetVisualTopics_Response read;
          table->cdr_deserialize(in.cdr(), &read);
          if (read != response || table->get_serialized_size(&response) == 0) {
            ++mismatches;
          }
        }
      });
  }
  for (std::thread & thread : threads) {
    thread.join();
  }
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace cdr_test
