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

#include <new>
#include <string>

#include "cdr_streams.hpp"
#include "alloc_sweep.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"

namespace cdr_test
{
namespace
{

namespace ts = velmora::srv::typesupport_fastrtps_cpp;

// Names past the small-string buffer, so that each one is an allocation of its own.
GetVisualTopics_Response long_names()
{
  const std::string name(40, 'n');
  return make_response({name, name}, {name}, {}, {name, name, name});
}

// A failing allocation inside a read surfaces as std::bad_alloc, and the response is left
// destructible with nothing leaked.
TEST(CdrCppAllocationFailureTest, ReadPassesBadAllocThrough)
{
  const GetVisualTopics_Response expected = long_names();
  WriteStream out(Cdr::Endianness::LITTLE_ENDIANNESS, 0);
  ts::cdr_serialize(expected, out.cdr());
  const Octets octets = out.octets();
  ReadStream in(Cdr::Endianness::LITTLE_ENDIANNESS, 0, octets);
  Cdr::state start(in.cdr());

  const velmora_test::AllocSweep sweep = velmora_test::alloc_sweep(
    [&](velmora_test::ArmedRun & run) {
      in.cdr().setState(start);
      GetVisualTopics_Response read(rosidl_runtime_cpp::MessageInitialization::ALL);
      const bool ok = run(
        [&] {
          try {
            return ts::cdr_deserialize(in.cdr(), read);
          } catch (const std::bad_alloc &) {
            return false;
          }
        });
      if (ok) {
        EXPECT_EQ(read, expected);
      }
    });
  // Three lists to grow and six strings to allocate.
  EXPECT_GE(sweep.failure_points, 9);
}

}  // namespace
}  // namespace cdr_test
