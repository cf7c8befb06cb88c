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

// Sequences of both messages: init, fini, create, destroy, are_equal, copy.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "message_api.hpp"

namespace velmora_test
{
namespace
{

template<typename Api>
class MessageSequence : public ::testing::Test
{
protected:
  using Seq = typename Api::Seq;

  // Bytes that init must overwrite without reading.
  static Seq garbage()
  {
    static typename Api::Msg never_touched;
    return Seq{&never_touched, 7, 9};
  }

  static void expect_empty(const Seq & seq)
  {
    EXPECT_EQ(seq.data, nullptr);
    EXPECT_EQ(seq.size, 0u);
    EXPECT_EQ(seq.capacity, 0u);
  }
};
TYPED_TEST_SUITE(MessageSequence, MessageApis, ApiNames);

TYPED_TEST(MessageSequence, NullPointersAreRejectedOrIgnored)
{
  using Api = TypeParam;
  Sequence<Api> valid(seeds(2, 1));
  EXPECT_FALSE(Api::seq_init(nullptr, 0));
  EXPECT_FALSE(Api::seq_init(nullptr, 3));
  Api::seq_fini(nullptr);
  Api::seq_destroy(nullptr);
  expect_null_sides_refused(valid.seq, Api::seq_are_equal, Api::seq_copy);
  Sequence<Api> expected(seeds(2, 1));
  EXPECT_TRUE(Api::seq_are_equal(&valid.seq, &expected.seq));
}

// As for single records, the use after free of a copy onto itself shows under valgrind
// and AddressSanitizer.
TYPED_TEST(MessageSequence, CopyOntoItselfKeepsTheContent)
{
  using Api = TypeParam;
  Sequence<Api> seq(seeds(3, 1));
  Sequence<Api> expected(seeds(3, 1));
  EXPECT_TRUE(Api::seq_copy(&seq.seq, &seq.seq));
  EXPECT_TRUE(Api::seq_are_equal(&seq.seq, &expected.seq));
  EXPECT_EQ(seq.seq.capacity, 3u);
}

TYPED_TEST(MessageSequence, CountZeroAllocatesNothing)
{
  using Api = TypeParam;
  auto seq = TestFixture::garbage();
  ASSERT_TRUE(Api::seq_init(&seq, 0));
  TestFixture::expect_empty(seq);
  Api::seq_fini(&seq);

  CreatedSequence<Api> created(Api::seq_create(0));
  ASSERT_NE(created, nullptr);
  TestFixture::expect_empty(*created);
}

TYPED_TEST(MessageSequence, CountThreeGivesThreePristineElements)
{
  using Api = TypeParam;
  auto seq = TestFixture::garbage();
  ASSERT_TRUE(Api::seq_init(&seq, 3));
  CreatedSequence<Api> created(Api::seq_create(3));
  ASSERT_NE(created, nullptr);
  for (const auto * s : {&seq, created.get()}) {
    ASSERT_NE(s->data, nullptr);
    EXPECT_EQ(s->size, 3u);
    EXPECT_EQ(s->capacity, 3u);
    for (size_t i = 0; i < s->size; ++i) {
      EXPECT_TRUE(Api::is_pristine(s->data[i])) << "element " << i;
    }
  }
  Api::seq_fini(&seq);
}

TYPED_TEST(MessageSequence, SecondFiniFindsEmptySequenceAndDoesNothing)
{
  using Api = TypeParam;
  Sequence<Api> filled(seeds(2, 1));
  Api::seq_fini(&filled.seq);
  TestFixture::expect_empty(filled.seq);
  Api::seq_fini(&filled.seq);
  TestFixture::expect_empty(filled.seq);
}

TYPED_TEST(MessageSequence, EqualityIgnoresCapacityButNotSizeOrElements)
{
  using Api = TypeParam;
  Sequence<Api> two(seeds(2, 1));
  Sequence<Api> two_in_room_for_four(seeds(4, 3));
  ASSERT_TRUE(Api::seq_copy(&two.seq, &two_in_room_for_four.seq));
  ASSERT_EQ(two_in_room_for_four.seq.capacity, 4u);
  EXPECT_TRUE(Api::seq_are_equal(&two.seq, &two_in_room_for_four.seq));
  EXPECT_TRUE(Api::seq_are_equal(&two_in_room_for_four.seq, &two.seq));

  Sequence<Api> three_with_same_start(seeds(3, 1));
  EXPECT_FALSE(Api::seq_are_equal(&two.seq, &three_with_same_start.seq));
  EXPECT_FALSE(Api::seq_are_equal(&three_with_same_start.seq, &two.seq));

  Sequence<Api> second_differs({1, 4});
  EXPECT_FALSE(Api::seq_are_equal(&two.seq, &second_differs.seq));

  Sequence<Api> empty;
  Sequence<Api> emptied_with_room(seeds(3, 1));
  ASSERT_TRUE(Api::seq_copy(&empty.seq, &emptied_with_room.seq));
  EXPECT_TRUE(Api::seq_are_equal(&empty.seq, &emptied_with_room.seq));
}

struct CopyCase
{
  size_t input_size;
  size_t output_size;  // equal to its capacity
};

// Input elements carry even seeds, old output elements odd ones, so that every
// element shows where it came from, for requests too.
TYPED_TEST(MessageSequence, CopyGrowsExactlyAndNeverShrinks)
{
  using Api = TypeParam;
  const CopyCase cases[] = {
    {5, 2},  // grows to exactly 5
    {3, 0},  // grows from no array at all
    {3, 3},  // fits exactly
    {2, 4},  // elements 2 and 3 keep their old contents
    {0, 3},  // empties without releasing
  };
  for (const CopyCase & c : cases) {
    SCOPED_TRACE(std::to_string(c.input_size) + " into " + std::to_string(c.output_size));
    Sequence<Api> output(seeds(c.output_size, 1));
    const auto * old_data = output.seq.data;
    {
      Sequence<Api> input(seeds(c.input_size, 2));
      ASSERT_TRUE(Api::seq_copy(&input.seq, &output.seq));
    }
    const size_t capacity = std::max(c.input_size, c.output_size);
    EXPECT_EQ(output.seq.size, c.input_size);
    EXPECT_EQ(output.seq.capacity, capacity);
    if (c.input_size <= c.output_size) {
      EXPECT_EQ(output.seq.data, old_data);
    }
    for (size_t i = 0; i < capacity; ++i) {
      const int seed = static_cast<int>(2 * i) + (i < c.input_size ? 2 : 1);
      EXPECT_TRUE(holds_seed<Api>(output.seq.data[i], seed)) << "element " << i;
    }
  }
}

}  // namespace
}  // namespace velmora_test
