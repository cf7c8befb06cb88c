// Exhausted memory at each allocation in turn: every function reports it, keeps its
// output valid and leaks nothing (the memcheck run of this binary proves the last).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fail_alloc.h"

#include "message_api.hpp"

namespace velmora_test
{
namespace
{

// Ends the armed run; whether its allocation failure happened.
bool disarm()
{
  const bool failed = velmora_fail_alloc_fired() != 0;
  velmora_fail_alloc_off();
  return failed;
}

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
  const long runs = velmora_for_each_failing_alloc(
    [](long n) {
      CreatedRecord<Api> created(Api::create());
      EXPECT_EQ(created == nullptr, disarm()) << "allocation " << n;
    });
  EXPECT_GT(runs, 1);
}

TYPED_TEST(AllocationFailure, SequenceCreateReturnsNullAndKeepsNothing)
{
  using Api = TypeParam;
  const long runs = velmora_for_each_failing_alloc(
    [](long n) {
      CreatedSequence<Api> created(Api::seq_create(3));
      EXPECT_EQ(created == nullptr, disarm()) << "allocation " << n;
    });
  EXPECT_GT(runs, 2);
}

TYPED_TEST(AllocationFailure, SequenceInitFailsWithoutTouchingTheRecord)
{
  using Api = TypeParam;
  static typename Api::Msg never_touched;
  const long runs = velmora_for_each_failing_alloc(
    [](long n) {
      typename Api::Seq seq{&never_touched, 7, 9};
      const bool ok = Api::seq_init(&seq, 3);
      EXPECT_NE(ok, disarm()) << "allocation " << n;
      if (ok) {
        Api::seq_fini(&seq);
      } else {
        EXPECT_EQ(seq.data, &never_touched);
        EXPECT_EQ(seq.size, 7u);
        EXPECT_EQ(seq.capacity, 9u);
      }
    });
  EXPECT_GT(runs, 1);
}

// The first allocation is the growth of the element array: its failure leaves the
// output exactly as it was. Later ones (response strings) fail an element copy.
TYPED_TEST(AllocationFailure, GrowingSequenceCopyLeavesAValidOutput)
{
  using Api = TypeParam;
  Sequence<Api> input(seeds(5, 2));
  Sequence<Api> old(seeds(2, 1));
  Sequence<Api> output(seeds(2, 1));
  const long runs = velmora_for_each_failing_alloc(
    [&](long n) {
      const bool ok = Api::seq_copy(&input.seq, &output.seq);
      EXPECT_NE(ok, disarm());
      SCOPED_TRACE("allocation " + std::to_string(n));
      if (!ok && n == 1) {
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
  EXPECT_GT(runs, 1);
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
  const long runs = velmora_for_each_failing_alloc(
    [&](long n) {
      const bool ok = velmora__srv__GetVisualTopics_Response__copy(&input.msg, &output.msg);
      EXPECT_NE(ok, disarm());
      SCOPED_TRACE("allocation " + std::to_string(n));
      size_t failing = 0;
      while (failing < kResponseListCount &&
        rosidl_runtime_c__String__Sequence__are_equal(
          &(input.msg.*kResponseLists[failing]), &(output.msg.*kResponseLists[failing])))
      {
        ++failing;
      }
      EXPECT_EQ(failing == kResponseListCount, ok);
      for (size_t i = failing + 1; i < kResponseListCount; ++i) {
        EXPECT_TRUE(rosidl_runtime_c__String__Sequence__are_equal(
          &(old.msg.*kResponseLists[i]), &(output.msg.*kResponseLists[i]))) << "list " << i;
      }
      EXPECT_TRUE(velmora__srv__GetVisualTopics_Response__copy(&input.msg, &output.msg));
      EXPECT_TRUE(velmora__srv__GetVisualTopics_Response__are_equal(&input.msg, &output.msg));
      make_old(output);
    });
  EXPECT_GT(runs, static_cast<long>(kResponseListCount));
}

// Fails each allocation of `copy` in turn. After every failed copy the output must be valid,
// so that it can be finalised; `restore` then gives it back its old contents. Returns how
// many copies failed.
template<typename Output, typename Copy, typename Valid, typename Restore>
long failed_copies_leaving_valid_output(Output & output, Copy copy, Valid valid, Restore restore)
{
  long failures = 0;
  velmora_for_each_failing_alloc(
    [&](long n) {
      const bool ok = copy();
      const bool failed = disarm();
      EXPECT_NE(ok, failed) << "allocation " << n;
      failures += failed ? 1 : 0;
      if (!valid()) {
        ADD_FAILURE() << "invalid output after failing allocation " << n;
        std::memset(&output, 0, sizeof output);  // leaks, rather than abort in the finaliser
      }
      restore();
    });
  return failures;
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
  const long failures = failed_copies_leaving_valid_output(
    output.msg,
    [&] {return velmora__srv__GetVisualTopics_Response__copy(&input.msg, &output.msg);},
    [&] {return ResponseApi::is_valid(output.msg);},
    restore);
  EXPECT_GT(failures, static_cast<long>(kResponseListCount));
}

INSTANTIATE_TEST_SUITE_P(OldContents, ResponseCopyOnto, ::testing::Values(0, 1),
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
  const long failures = failed_copies_leaving_valid_output(
    output.seq,
    [&] {return velmora__srv__GetVisualTopics_Response__Sequence__copy(&input.seq, &output.seq);},
    [&] {return is_valid_sequence<ResponseApi>(output.seq);},
    restore);
  EXPECT_GT(failures, static_cast<long>(4 * kResponseListCount));
}

INSTANTIATE_TEST_SUITE_P(OldSize, ResponseSequenceCopyOnto, ::testing::Values(0u, 2u));

}  // namespace
}  // namespace velmora_test
