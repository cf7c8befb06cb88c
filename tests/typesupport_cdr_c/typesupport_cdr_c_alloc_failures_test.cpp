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

// A read whose allocations fail one after another: every failure is reported or raised,
// the record keeps the shape the failure leaves, and nothing leaks.

#include <gtest/gtest.h>

#include <bitset>
#include <new>
#include <string>

#include "cdr_support.hpp"
#include "alloc_sweep.hpp"

namespace cdr_test
{
namespace
{

using velmora_test::alloc_sweep;
using velmora_test::ArmedRun;

constexpr char kBadAlloc[] = "(std::bad_alloc)";

const char * const kFieldNames[] = {
  "depth_image_topics", "rgb_image_topics", "camera_info_topics", "point_cloud_topics"};

// Which field a failure text names, and whether it is an assignment failure.
bool parse_failure(const std::string & text, size_t & field, bool & assignment)
{
  for (field = 0; field < 4; ++field) {
    const std::string name = kFieldNames[field];
    if (text == "failed to create array for field '" + name + "'") {
      assignment = false;
      return true;
    }
    if (text == "failed to assign string into field '" + name + "'\n") {
      assignment = true;
      return true;
    }
  }
  return false;
}

// A list that a failed copy left behind: the received count, a filled prefix, then empties.
::testing::AssertionResult partly_copied(const List & actual, const List & incoming)
{
  if (actual.size() != incoming.size()) {
    return ::testing::AssertionFailure() << actual.size() << " strings";
  }
  size_t filled = 0;
  while (filled < actual.size() && actual[filled] == incoming[filled]) {
    ++filled;
  }
  if (filled == actual.size()) {
    return ::testing::AssertionFailure() << "every string copied";
  }
  for (size_t i = filled; i < actual.size(); ++i) {
    if (!actual[i].empty()) {
      return ::testing::AssertionFailure() << "string " << i << " is \"" << actual[i] << '"';
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(ResponseReadAllocFailures, EachIsReportedOrRaisedAndLeavesItsFieldAsDescribed)
{
  // No empty strings: an empty element must mean "not copied". The long name makes the
  // reader's own buffer grow once.
  const Lists incoming = {{{"d0", "d1"}, {"r0"}, {"c0", "c1"}, {"p0", std::string(300, 'p')}}};
  const Lists old = {{{"old-d"}, {"old-r0", "old-r1"}, {}, {"old-p"}}};
  const Octets wire = fastcdr_octets(incoming, kLittle);
  // Which of the nine failures happened: field * 2 + assignment, 8 for the reader's own.
  std::bitset<9> seen;  // no allocation of its own, so that the sweep counts only the reader's
  alloc_sweep(
    [&](ArmedRun & run) {
      SCOPED_TRACE("allocation " + std::to_string(run.n()) + " fails");
      ResponseRecord record(old);
      Stream in(wire, kLittle);
      StderrCapture capture;
      std::string outcome;
      run(
        [&] {
          try {
            outcome = response_callbacks().cdr_deserialize(in.cdr(), &record.msg) ? "" : "false";
          } catch (const std::bad_alloc &) {
            outcome = kBadAlloc;
          }
          return outcome.empty();
        });
      const std::string text = capture.take();
      if (!run.failed()) {
        EXPECT_EQ(record.lists(), incoming);
        return;
      }
      size_t failed = 3;  // only the long point cloud name makes the reader's buffer grow
      bool assignment = true;
      if (outcome == kBadAlloc) {
        EXPECT_EQ(text, "");
      } else {
        ASSERT_TRUE(parse_failure(text, failed, assignment)) << text;
      }
      seen.set(outcome == kBadAlloc ? 8 : failed * 2 + (assignment ? 1 : 0));
      const Lists after = record.lists();
      for (size_t field = 0; field < 4; ++field) {
        if (field < failed) {
          EXPECT_EQ(after[field], incoming[field]) << "field " << field;
        } else if (field > failed) {
          EXPECT_EQ(after[field], old[field]) << "field " << field;
        } else if (assignment) {
          EXPECT_TRUE(partly_copied(after[field], incoming[field])) << "field " << field;
        } else {
          EXPECT_EQ(record.list(field).data, nullptr);
        }
      }
    });
  // Four array texts, four assignment texts, and the reader's own failure.
  EXPECT_TRUE(seen.all()) << seen;
}

}  // namespace
}  // namespace cdr_test
