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

// Sequence records that break their invariants make fini abort with the
// platform's assertion report, in every build type.

#include <gtest/gtest.h>

#include <string>

#include "message_api.hpp"

namespace velmora_test
{
namespace
{

// Matches `text` literally inside a POSIX extended regular expression.
std::string literal(const std::string & text)
{
  std::string out;
  for (char c : text) {
    if (std::string(".[]{}()\\*+?|^$").find(c) != std::string::npos) {
      out += '\\';
    }
    out += c;
  }
  return out;
}

std::string assertion_report(const std::string & function, const std::string & check)
{
  return literal("rosidl_generator_c/velmora/srv/detail/get_visual_topics__functions.c:") +
         "[0-9]+: " + literal(function + ": Assertion `" + check + "' failed.");
}

struct BrokenInvariant
{
  bool has_data;
  size_t size;
  size_t capacity;
  const char * check;
};

const BrokenInvariant kBrokenInvariants[] = {
  {false, 2, 2, "0 == array->size"},
  {false, 0, 2, "0 == array->capacity"},
  {true, 0, 0, "array->capacity > 0"},
};

template<typename Api>
class SequenceFiniDeathTest : public ::testing::Test {};
TYPED_TEST_SUITE(SequenceFiniDeathTest, MessageApis, ApiNames);

TYPED_TEST(SequenceFiniDeathTest, AbortsWithTheBrokenCheck)
{
  using Api = TypeParam;
  const std::string function =
    std::string("velmora__srv__GetVisualTopics_") + Api::name + "__Sequence__fini";
  typename Api::Msg element{};
  for (const BrokenInvariant & broken : kBrokenInvariants) {
    SCOPED_TRACE(broken.check);
    typename Api::Seq seq{broken.has_data ? &element : nullptr, broken.size, broken.capacity};
    EXPECT_DEATH(Api::seq_fini(&seq), assertion_report(function, broken.check));
  }
}

}  // namespace
}  // namespace velmora_test
