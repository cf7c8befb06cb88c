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

// A response's lists can fail to initialise: rosidl_runtime_c__String__Sequence__init
// honours rcutils' fault injection, which reaches every roll-back path that
// exhausted memory cannot (an empty list allocates nothing).

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "rcutils/testing/fault_injection.h"

#include "message_api.hpp"

namespace velmora_test
{
namespace
{

// Once armed, lets the injection point after `count` passed ones fail.
class InjectedFault
{
public:
  explicit InjectedFault(int_least64_t count)
  : count_(count) {}
  ~InjectedFault() {disarm();}
  InjectedFault(const InjectedFault &) = delete;
  InjectedFault & operator=(const InjectedFault &) = delete;

  int_least64_t count() const {return count_;}
  void arm()
  {
    armed_ = true;
    rcutils_fault_injection_set_count(count_);
  }
  // Whether the fault was injected while armed.
  bool disarm()
  {
    if (armed_) {
      fired_ = rcutils_fault_injection_get_count() == RCUTILS_FAULT_INJECTION_NEVER_FAIL;
      rcutils_fault_injection_set_count(RCUTILS_FAULT_INJECTION_NEVER_FAIL);
      armed_ = false;
    }
    return fired_;
  }

private:
  int_least64_t count_;
  bool armed_ = false;
  bool fired_ = false;
};

// Runs `attempt` with the 1st, 2nd, ... injection point failing until a run passes
// them all; `attempt` arms the fault around the operation under test and returns
// whether that operation succeeded. Returns how many runs saw a fault.
int_least64_t for_each_injected_fault(const std::function<bool(InjectedFault &)> & attempt)
{
  for (int_least64_t k = 0;; ++k) {
    InjectedFault fault(k);
    const bool ok = attempt(fault);
    const bool fired = fault.disarm();
    EXPECT_NE(ok, fired) << "fault " << k;
    if (!fired) {
      return k;
    }
  }
}

// Parameter: how many lists initialise before the failing one.
class ResponseInitFault : public ::testing::TestWithParam<int> {};

TEST_P(ResponseInitFault, GarbageFilledRecordIsLeftEmptyNotFreed)
{
  Response msg;
  std::memset(&msg, 0xAA, sizeof msg);
  bool ok = true;
  {
    InjectedFault fault(GetParam());
    fault.arm();
    ok = velmora__srv__GetVisualTopics_Response__init(&msg);
    EXPECT_TRUE(fault.disarm());
  }
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ResponseApi::is_pristine(msg));
  velmora__srv__GetVisualTopics_Response__fini(&msg);
}

INSTANTIATE_TEST_SUITE_P(EachList, ResponseInitFault, ::testing::Range(0, 4));

TEST(ResponseInitFaults, CreateReleasesTheRecordAtEveryFault)
{
  const auto faults = for_each_injected_fault(
    [](InjectedFault & fault) {
      fault.arm();
      CreatedRecord<ResponseApi> created(velmora__srv__GetVisualTopics_Response__create());
      return created != nullptr;
    });
  EXPECT_EQ(faults, static_cast<int_least64_t>(kResponseListCount));
}

TEST(ResponseInitFaults, SequenceInitRollsBackAndLeavesTheRecordUntouched)
{
  static Response never_touched;
  const auto faults = for_each_injected_fault(
    [](InjectedFault & fault) {
      ResponseApi::Seq seq{&never_touched, 7, 9};
      fault.arm();
      const bool ok = velmora__srv__GetVisualTopics_Response__Sequence__init(&seq, 3);
      if (ok) {
        velmora__srv__GetVisualTopics_Response__Sequence__fini(&seq);
      } else {
        EXPECT_EQ(seq.data, &never_touched);
        EXPECT_EQ(seq.size, 7u);
        EXPECT_EQ(seq.capacity, 9u);
      }
      return ok;
    });
  EXPECT_EQ(faults, static_cast<int_least64_t>(3 * kResponseListCount));
}

TEST(ResponseInitFaults, SequenceCreateReleasesEverythingAtEveryFault)
{
  const auto faults = for_each_injected_fault(
    [](InjectedFault & fault) {
      fault.arm();
      CreatedSequence<ResponseApi> created(
        velmora__srv__GetVisualTopics_Response__Sequence__create(3));
      return created != nullptr;
    });
  EXPECT_EQ(faults, static_cast<int_least64_t>(3 * kResponseListCount));
}

// Growing from one element to four initialises three new responses first; a fault
// there leaves size and capacity as they were, the old element intact, and the
// output usable. Later faults hit the element copies.
TEST(ResponseInitFaults, GrowingSequenceCopyKeepsAValidOutput)
{
  constexpr size_t kOld = 1;
  constexpr size_t kNew = 4;
  const int_least64_t growth_points = (kNew - kOld) * kResponseListCount;
  Sequence<ResponseApi> input(seeds(kNew, 2));
  const auto faults = for_each_injected_fault(
    [&](InjectedFault & fault) {
      const int_least64_t k = fault.count();
      Sequence<ResponseApi> output(seeds(kOld, 1));
      fault.arm();
      const bool ok = velmora__srv__GetVisualTopics_Response__Sequence__copy(
        &input.seq, &output.seq);
      fault.disarm();
      if (!ok && k < growth_points) {
        EXPECT_EQ(output.seq.size, kOld) << "fault " << k;
        EXPECT_EQ(output.seq.capacity, kOld) << "fault " << k;
        EXPECT_TRUE(holds_seed<ResponseApi>(output.seq.data[0], 1)) << "fault " << k;
      }
      if (!ok) {
        EXPECT_TRUE(
          velmora__srv__GetVisualTopics_Response__Sequence__copy(
            &input.seq, &output.seq));
      }
      EXPECT_TRUE(
        velmora__srv__GetVisualTopics_Response__Sequence__are_equal(
          &input.seq, &output.seq)) << "fault " << k;
      return ok;
    });
  EXPECT_GT(faults, growth_points);
}

// Growing a sequence that held nothing: a fault in a new element's init, or in the
// strings of a list that held nothing, leaves a sequence that its finaliser accepts.
TEST(ResponseInitFaults, CopyOntoAnEmptySequenceKeepsItFinalisable)
{
  Sequence<ResponseApi> input(seeds(4, 2));
  const auto faults = for_each_injected_fault(
    [&](InjectedFault & fault) {
      Sequence<ResponseApi> output;
      fault.arm();
      const bool ok = velmora__srv__GetVisualTopics_Response__Sequence__copy(
        &input.seq, &output.seq);
      fault.disarm();
      const bool valid = is_valid_sequence<ResponseApi>(output.seq);
      EXPECT_TRUE(valid) << "fault " << fault.count();
      if (!valid) {
        output.seq = {};  // leaks, rather than abort in the finaliser
      }
      return ok;
    });
  EXPECT_GT(faults, static_cast<int_least64_t>(4 * kResponseListCount));
}

}  // namespace
}  // namespace velmora_test
