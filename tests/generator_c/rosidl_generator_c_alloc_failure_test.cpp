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

// Exhausted memory at each allocation in turn: every function reports it, keeps its
// output valid and leaks nothing (the sweep counts blocks; the memcheck run agrees).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "alloc_sweep.hpp"

#include "message_api.hpp"

namespace velmora_test
{
namespace
{

// Positions from the first that differs from `input` on must still hold `old`
// contents, or be pristine where `old` had no element.
template<typename Api>
void expect_partial_copy(
  const typename Api::Seq & output, const typename Api::Seq & input, const typename Api::Seq & old)
{
  size_t first_difference = 0;
  while (first_difference < output.size &&
    Api::are_equal(&output.data[first_difference], &input.data[first_difference]))
  {
    ++first_difference;
  }
  for (size_t i = first_difference + 1; i < output.size; ++i) {
    if (i < old.size) {
      EXPECT_TRUE(Api::are_equal(&output.data[i], &old.data[i])) << "element " << i;
    } else {
      EXPECT_TRUE(Api::is_pristine(output.data[i])) << "element " << i;
    }
  }
}

template<typename Api>
class AllocationFailure : public ::testing::Test {};
TYPED_TEST_SUITE(AllocationFailure, MessageApis, ApiNames);

TYPED_TEST(AllocationFailure, CreateReturnsNullAndKeepsNothing)
{
  using Api = TypeParam;
  const AllocSweep sweep = alloc_sweep(
    [](ArmedRun & run) {
      CreatedRecord<Api> created;
      run([&] {created.reset(Api::create()); return created != nullptr;});
      EXPECT_TRUE(created == nullptr || Api::is_pristine(*created));
    });
  EXPECT_GE(sweep.failure_points, 1);
}

// A record in the caller's memory: the response's empty lists allocate nothing.
TYPED_TEST(AllocationFailure, InitInCallersMemoryNeedsNoAllocation)
{
  using Api = TypeParam;
  const AllocSweep sweep = alloc_sweep(
    [](ArmedRun & run) {
      typename Api::Msg msg{};
      run([&] {return Api::init(&msg);});
      EXPECT_TRUE(Api::is_pristine(msg));
      Api::fini(&msg);
    });
  EXPECT_EQ(sweep.failure_points, 0);
}

TYPED_TEST(AllocationFailure, SequenceCreateReturnsNullAndKeepsNothing)
{
  using Api = TypeParam;
  const AllocSweep sweep = alloc_sweep(
    [](ArmedRun & run) {
      CreatedSequence<Api> created;
      run([&] {created.reset(Api::seq_create(3)); return created != nullptr;});
      EXPECT_TRUE(created == nullptr || is_valid_sequence<Api>(*created));
    });
  EXPECT_GE(sweep.failure_points, 2);
}

TYPED_TEST(AllocationFailure, SequenceInitFailsWithoutTouchingTheRecord)
{
  using Api = TypeParam;
  static typename Api::Msg never_touched;
  const AllocSweep sweep = alloc_sweep(
    [](ArmedRun & run) {
      typename Api::Seq seq{&never_touched, 7, 9};
      const bool ok = run([&] {return Api::seq_init(&seq, 3);});
      if (ok) {
        Api::seq_fini(&seq);
      } else {
        EXPECT_EQ(seq.data, &never_touched);
        EXPECT_EQ(seq.size, 7u);
        EXPECT_EQ(seq.capacity, 9u);
      }
    });
  EXPECT_GE(sweep.failure_points, 1);
}

// The first allocation is the growth of the element array: its failure leaves the
// output exactly as it was. Later ones (response strings) fail an element copy.
TYPED_TEST(AllocationFailure, GrowingSequenceCopyLeavesAValidOutput)
{
  using Api = TypeParam;
  Sequence<Api> input(seeds(5, 2));
  Sequence<Api> old(seeds(2, 1));
  Sequence<Api> output(seeds(2, 1));
  const AllocSweep sweep = alloc_sweep(
    [&](ArmedRun & run) {
      const bool ok = run([&] {return Api::seq_copy(&input.seq, &output.seq);});
      SCOPED_TRACE("allocation " + std::to_string(run.n()));
      if (!ok && run.n() == 1) {
        EXPECT_EQ(output.seq.capacity, 2u);
        EXPECT_TRUE(Api::seq_are_equal(&output.seq, &old.seq));
      } else if (!ok) {
        EXPECT_EQ(output.seq.size, 5u);
        EXPECT_EQ(output.seq.capacity, 5u);
        expect_partial_copy<Api>(output.seq, input.seq, old.seq);
      }
      EXPECT_TRUE(Api::seq_copy(&input.seq, &output.seq));
      EXPECT_TRUE(Api::seq_are_equal(&input.seq, &output.seq));
      output.reset(seeds(2, 1));
    });
  EXPECT_GE(sweep.failure_points, 1);
}

// The lists before the failing one hold the input's names, those after it their old
// ones; copying again mends the rest.
TEST(ResponseCopyAllocationFailure, LeavesCopiedListsThenOldOnes)
{
  Record<ResponseApi> input(2);
  Record<ResponseApi> old;
  Record<ResponseApi> output;
  auto make_old = [](Record<ResponseApi> & record) {
      for (auto list : kResponseLists) {
        EXPECT_TRUE(set_names(record.msg.*list, {"old"}));
      }
    };
  make_old(old);
  make_old(output);
  const AllocSweep sweep = alloc_sweep(
    [&](ArmedRun & run) {
      const bool ok = run(
        [&] {return velmora__srv__GetVisualTopics_Response__copy(&input.msg, &output.msg);});
      SCOPED_TRACE("allocation " + std::to_string(run.n()));
      size_t failing = 0;
      while (failing < kResponseListCount &&
      rosidl_runtime_c__String__Sequence__are_equal(
        &(input.msg.*kResponseLists[failing]), &(output.msg.*kResponseLists[failing])))
      {
        ++failing;
      }
      EXPECT_EQ(failing == kResponseListCount, ok);
      for (size_t i = failing + 1; i < kResponseListCount; ++i) {
        EXPECT_TRUE(
          rosidl_runtime_c__String__Sequence__are_equal(
            &(old.msg.*kResponseLists[i]), &(output.msg.*kResponseLists[i]))) << "list " << i;
      }
      EXPECT_TRUE(velmora__srv__GetVisualTopics_Response__copy(&input.msg, &output.msg));
      EXPECT_TRUE(velmora__srv__GetVisualTopics_Response__are_equal(&input.msg, &output.msg));
      make_old(output);
    });
  EXPECT_GT(sweep.failure_points, static_cast<int64_t>(kResponseListCount));
}

// Fails each allocation of `copy` in turn. After every failed copy the output must be valid,
// so that it can be finalised; `restore` then gives it back its old contents. Returns how
// many copies failed.
template<typename Output, typename Copy, typename Valid, typename Restore>
int64_t failed_copies_leaving_valid_output(Output & output, Copy copy, Valid valid, Restore restore)
{
  return alloc_sweep(
    [&](ArmedRun & run) {
      run(copy);
      if (!valid()) {
        ADD_FAILURE() << "invalid output after failing allocation " << run.n();
        std::memset(&output, 0, sizeof output);  // leaks, rather than abort in the finaliser
      }
      restore();
    }).failure_points;
}

// Parameter: the seed of the output's old names; 0 leaves its lists empty, so that every
// list copy has to grow from nothing.
class ResponseCopyOnto : public ::testing::TestWithParam<int> {};

TEST_P(ResponseCopyOnto, EveryFailedCopyLeavesAFinalisableRecord)
{
  Record<ResponseApi> input(2);
  Record<ResponseApi> output;
  auto restore = [&] {
      velmora__srv__GetVisualTopics_Response__fini(&output.msg);
      ASSERT_TRUE(velmora__srv__GetVisualTopics_Response__init(&output.msg));
      ASSERT_TRUE(GetParam() == 0 || ResponseApi::fill(output.msg, GetParam()));
    };
  restore();
  const int64_t failures = failed_copies_leaving_valid_output(
    output.msg,
    [&] {return velmora__srv__GetVisualTopics_Response__copy(&input.msg, &output.msg);},
    [&] {return ResponseApi::is_valid(output.msg);},
    restore);
  EXPECT_GT(failures, static_cast<int64_t>(kResponseListCount));
}

INSTANTIATE_TEST_SUITE_P(
  OldContents, ResponseCopyOnto, ::testing::Values(0, 1),
  [](const ::testing::TestParamInfo<int> & info) {
    return info.param == 0 ? std::string("EmptyLists") : std::string("Names");
  });

// Parameter: how many responses with names the output held; none makes every element new.
class ResponseSequenceCopyOnto : public ::testing::TestWithParam<size_t> {};

TEST_P(ResponseSequenceCopyOnto, EveryFailedCopyLeavesAFinalisableSequence)
{
  Sequence<ResponseApi> input(seeds(4, 2));
  Sequence<ResponseApi> output;
  auto restore = [&] {output.reset(seeds(GetParam(), 1));};
  restore();
  const int64_t failures = failed_copies_leaving_valid_output(
    output.seq,
    [&] {return velmora__srv__GetVisualTopics_Response__Sequence__copy(&input.seq, &output.seq);},
    [&] {return is_valid_sequence<ResponseApi>(output.seq);},
    restore);
  EXPECT_GT(failures, static_cast<int64_t>(4 * kResponseListCount));
}

INSTANTIATE_TEST_SUITE_P(OldSize, ResponseSequenceCopyOnto, ::testing::Values(0u, 2u));

}  // namespace
}  // namespace velmora_test
