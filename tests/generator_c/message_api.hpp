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

#ifndef TESTS__GENERATOR_C__MESSAGE_API_HPP_
#define TESTS__GENERATOR_C__MESSAGE_API_HPP_

// One face for the request and the response, so that typed tests run the same
// checks over both sets of twelve functions.

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rosidl_runtime_c/string_functions.h"
#include "velmora/srv/get_visual_topics.h"

namespace velmora_test
{

using StringSequence = rosidl_runtime_c__String__Sequence;
using Response = velmora__srv__GetVisualTopics_Response;

#define VELMORA_TEST_MESSAGE_FUNCTIONS(T) \
  using Msg = T; \
  using Seq = T ## __Sequence; \
  static constexpr auto init = &T ## __init; \
  static constexpr auto fini = &T ## __fini; \
  static constexpr auto create = &T ## __create; \
  static constexpr auto destroy = &T ## __destroy; \
  static constexpr auto are_equal = &T ## __are_equal; \
  static constexpr auto copy = &T ## __copy; \
  static constexpr auto seq_init = &T ## __Sequence__init; \
  static constexpr auto seq_fini = &T ## __Sequence__fini; \
  static constexpr auto seq_create = &T ## __Sequence__create; \
  static constexpr auto seq_destroy = &T ## __Sequence__destroy; \
  static constexpr auto seq_are_equal = &T ## __Sequence__are_equal; \
  static constexpr auto seq_copy = &T ## __Sequence__copy;

// The response's lists in declaration order.
inline constexpr StringSequence Response::* kResponseLists[] = {
  &Response::depth_image_topics,
  &Response::rgb_image_topics,
  &Response::camera_info_topics,
  &Response::point_cloud_topics,
};
inline constexpr size_t kResponseListCount = std::size(kResponseLists);

inline bool is_pristine_list(const StringSequence & list)
{
  return list.data == nullptr && list.size == 0 && list.capacity == 0;
}

// What every finaliser relies on: an array exactly when there is capacity, the size within
// it, and each string up to the capacity either empty or NUL-terminated inside its own.
inline bool is_valid_string(const rosidl_runtime_c__String & text)
{
  return text.data == nullptr ? text.size == 0 && text.capacity == 0 :
         text.size < text.capacity && text.data[text.size] == '\0';
}

inline bool is_valid_list(const StringSequence & list)
{
  bool valid = (list.data == nullptr) == (list.capacity == 0) && list.size <= list.capacity;
  for (size_t i = 0; valid && i < list.capacity; ++i) {
    valid = is_valid_string(list.data[i]);
  }
  return valid;
}

// Replaces the list's contents with `names`.
inline bool set_names(StringSequence & list, const std::vector<std::string> & names)
{
  rosidl_runtime_c__String__Sequence__fini(&list);
  bool ok = rosidl_runtime_c__String__Sequence__init(&list, names.size());
  for (size_t i = 0; ok && i < names.size(); ++i) {
    ok = rosidl_runtime_c__String__assign(&list.data[i], names[i].c_str());
  }
  return ok;
}

struct RequestApi
{
  VELMORA_TEST_MESSAGE_FUNCTIONS(velmora__srv__GetVisualTopics_Request)
  static constexpr const char * name = "Request";

  static bool is_valid(const Msg &) {return true;}
  static bool is_pristine(const Msg & msg) {return !msg.refresh;}
  // A request holds one bit: odd and even seeds give the two contents.
  static bool fill(Msg & msg, int seed)
  {
    msg.refresh = seed % 2 != 0;
    return true;
  }
};

struct ResponseApi
{
  VELMORA_TEST_MESSAGE_FUNCTIONS(velmora__srv__GetVisualTopics_Response)
  static constexpr const char * name = "Response";

  static bool is_valid(const Msg & msg)
  {
    bool valid = true;
    for (auto list : kResponseLists) {
      valid = valid && is_valid_list(msg.*list);
    }
    return valid;
  }
  static bool is_pristine(const Msg & msg)
  {
    bool pristine = true;
    for (auto list : kResponseLists) {
      pristine = pristine && is_pristine_list(msg.*list);
    }
    return pristine;
  }
  // List i gets i + 1 names, so every list differs in length from the others.
  static bool fill(Msg & msg, int seed)
  {
    bool ok = true;
    for (size_t i = 0; ok && i < kResponseListCount; ++i) {
      std::vector<std::string> names;
      for (size_t j = 0; j <= i; ++j) {
        names.push_back(
          "list" + std::to_string(i) + "/seed" + std::to_string(seed) + "/" +
          std::to_string(j));
      }
      ok = set_names(msg.*kResponseLists[i], names);
    }
    return ok;
  }
};

// A sequence that its finaliser accepts, every element up to the capacity valid.
template<typename Api>
bool is_valid_sequence(const typename Api::Seq & seq)
{
  bool valid = (seq.data == nullptr) == (seq.capacity == 0) && seq.size <= seq.capacity;
  for (size_t i = 0; valid && i < seq.capacity; ++i) {
    valid = Api::is_valid(seq.data[i]);
  }
  return valid;
}

using MessageApis = ::testing::Types<RequestApi, ResponseApi>;

struct ApiNames
{
  template<typename Api>
  static std::string GetName(int) {return Api::name;}
};

// A record in the test's own memory, initialised and optionally filled.
template<typename Api>
class Record
{
public:
  Record() {EXPECT_TRUE(Api::init(&msg));}
  explicit Record(int seed)
  : Record() {EXPECT_TRUE(Api::fill(msg, seed));}
  ~Record() {Api::fini(&msg);}
  Record(const Record &) = delete;
  Record & operator=(const Record &) = delete;

  typename Api::Msg msg{};
};

// A sequence in the test's own memory whose elements are filled with `seeds`.
template<typename Api>
class Sequence
{
public:
  explicit Sequence(const std::vector<int> & seeds = {}) {reset(seeds);}
  ~Sequence() {Api::seq_fini(&seq);}

  void reset(const std::vector<int> & seeds)
  {
    Api::seq_fini(&seq);
    EXPECT_TRUE(Api::seq_init(&seq, seeds.size()));
    for (size_t i = 0; i < seeds.size() && seq.data != nullptr; ++i) {
      EXPECT_TRUE(Api::fill(seq.data[i], seeds[i]));
    }
  }
  Sequence(const Sequence &) = delete;
  Sequence & operator=(const Sequence &) = delete;

  typename Api::Seq seq{};
};

template<auto destroy>
struct Destroyer
{
  template<typename T>
  void operator()(T * p) const {destroy(p);}
};

// Records from the create functions, released by the matching destroy.
template<typename Api>
using CreatedRecord = std::unique_ptr<typename Api::Msg, Destroyer<Api::destroy>>;
template<typename Api>
using CreatedSequence = std::unique_ptr<typename Api::Seq, Destroyer<Api::seq_destroy>>;

// are_equal and copy refuse a null pointer on either side.
template<typename T, typename AreEqual, typename Copy>
void expect_null_sides_refused(T & valid, AreEqual are_equal, Copy copy_into)
{
  const std::pair<T *, T *> sides[] = {{&valid, nullptr}, {nullptr, &valid}, {nullptr, nullptr}};
  for (auto [lhs, rhs] : sides) {
    EXPECT_FALSE(are_equal(lhs, rhs));
    EXPECT_FALSE(copy_into(lhs, rhs));
  }
}

template<typename Api>
bool holds_seed(const typename Api::Msg & msg, int seed)
{
  Record<Api> expected(seed);
  return Api::are_equal(&msg, &expected.msg);
}

// count seeds first, first + step, ...
inline std::vector<int> seeds(size_t count, int first, int step = 2)
{
  std::vector<int> out;
  for (size_t i = 0; i < count; ++i) {
    out.push_back(first + static_cast<int>(i) * step);
  }
  return out;
}

}  // namespace velmora_test

#endif  // TESTS__GENERATOR_C__MESSAGE_API_HPP_
