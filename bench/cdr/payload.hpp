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

#ifndef BENCH__CDR__PAYLOAD_HPP_
#define BENCH__CDR__PAYLOAD_HPP_

// The payloads that both CDR serializers are measured on: the same topic names as
// std::vector<std::string> lists, as a C response record, and as Fast-CDR's own octets.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "rosidl_runtime_c/string_functions.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

namespace velmora_bench
{

// A payload: this many strings in total, spread over the four lists, of 8 to 64 octets or,
// given a length, all of that length.
struct PayloadShape
{
  size_t strings;
  size_t length = 0;
};

inline constexpr size_t kPayloads[] = {0, 16, 256, 4096, 65536};
inline constexpr size_t kLengthSweepStrings = 1024;
inline constexpr size_t kLengths[] = {16, 64, 256, 1024};

// The four lists of a response, in field order.
using TopicList = std::vector<std::string>;
using TopicLists = std::array<TopicList, 4>;

// Topic names of 8 to 64 octets, every fifth with non-ASCII characters; the same every run.
inline TopicLists make_topic_lists(PayloadShape shape)
{
  const char * const kinds[] = {"depth", "rgb", "info", "points"};
  TopicLists lists;
  for (size_t i = 0; i < shape.strings; ++i) {
    const size_t field = i % lists.size();
    char head[32];
    std::snprintf(head, sizeof head, "/%s%s/%zu/", kinds[field], i % 5 == 0 ? "/é" : "", i);
    std::string name = head;
    const size_t length = shape.length != 0 ? shape.length : 8 + (i * 37) % 57;
    name.resize(std::max(length, name.size()), 'x');
    lists[field].push_back(name);
  }
  return lists;
}

inline size_t element_count(const TopicLists & lists)
{
  size_t count = 0;
  for (const TopicList & list : lists) {
    count += list.size();
  }
  return count;
}

using CRecord = velmora__srv__GetVisualTopics_Response;

// The response fields in declaration order.
constexpr rosidl_runtime_c__String__Sequence CRecord::* kListFields[] = {
  &CRecord::depth_image_topics, &CRecord::rgb_image_topics,
  &CRecord::camera_info_topics, &CRecord::point_cloud_topics};

inline rosidl_runtime_c__String__Sequence & list_of(CRecord & response, size_t field)
{
  return response.*kListFields[field];
}

// The payload as a C++ response.
inline velmora::srv::GetVisualTopics_Response cpp_response(const TopicLists & lists)
{
  velmora::srv::GetVisualTopics_Response response;
  response.depth_image_topics = lists[0];
  response.rgb_image_topics = lists[1];
  response.camera_info_topics = lists[2];
  response.point_cloud_topics = lists[3];
  return response;
}

// The payload as a C response record, which frees itself.
class CResponse
{
public:
  explicit CResponse(const TopicLists & lists)
  : record_{}
  {
    for (size_t field = 0; field < lists.size(); ++field) {
      rosidl_runtime_c__String__Sequence & list = list_of(record_, field);
      rosidl_runtime_c__String__Sequence__init(&list, lists[field].size());
      for (size_t i = 0; i < lists[field].size(); ++i) {
        rosidl_runtime_c__String__assign(&list.data[i], lists[field][i].c_str());
      }
    }
  }

  CResponse(const CResponse &) = delete;
  CResponse & operator=(const CResponse &) = delete;

  ~CResponse()
  {
    for (size_t field = 0; field < 4; ++field) {
      rosidl_runtime_c__String__Sequence__fini(&list_of(record_, field));
    }
  }

  velmora__srv__GetVisualTopics_Response & record()
  {
    return record_;
  }

private:
  velmora__srv__GetVisualTopics_Response record_;
};

// A Cdr over a preallocated array, so that what is measured is encoding, not growth.
class FixedStream
{
public:
  explicit FixedStream(size_t capacity)
  : storage_(capacity),
    buffer_(storage_.data(), storage_.size()),
    cdr_(buffer_, eprosima::fastcdr::Cdr::LITTLE_ENDIANNESS, eprosima::fastcdr::Cdr::DDS_CDR)
  {
  }

  // Over a copy of `octets`, for reading them.
  explicit FixedStream(const std::vector<char> & octets)
  : storage_(octets),
    buffer_(storage_.data(), storage_.size()),
    cdr_(buffer_, eprosima::fastcdr::Cdr::LITTLE_ENDIANNESS, eprosima::fastcdr::Cdr::DDS_CDR)
  {
  }

  FixedStream(const FixedStream &) = delete;
  FixedStream & operator=(const FixedStream &) = delete;

  // Back to the start, for the next iteration.
  eprosima::fastcdr::Cdr & rewound()
  {
    cdr_.reset();
    return cdr_;
  }

  std::vector<char> octets() const
  {
    return std::vector<char>(storage_.begin(), storage_.begin() + cdr_.getSerializedDataLength());
  }

private:
  std::vector<char> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  eprosima::fastcdr::Cdr cdr_;
};

// Room for the lists with every padding octet they could need.
inline size_t stream_capacity(const TopicLists & lists)
{
  size_t capacity = 4 * 8;
  for (const TopicList & list : lists) {
    for (const std::string & text : list) {
      capacity += 8 + text.size();
    }
  }
  return capacity;
}

// Fast-CDR's own little-endian encoding of the lists: the octets every reader is given.
inline std::vector<char> fastcdr_octets(const TopicLists & lists)
{
  FixedStream stream(stream_capacity(lists));
  eprosima::fastcdr::Cdr & cdr = stream.rewound();
  for (const TopicList & list : lists) {
    cdr << list;
  }
  return stream.octets();
}

// Reports how many strings one iteration handles, and the time per string.
inline void count_elements(benchmark::State & state, const TopicLists & lists)
{
  const double elements = static_cast<double>(element_count(lists));
  state.counters["elements"] = elements;
  state.counters["per_element"] = benchmark::Counter(
    elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs `step` once per iteration and reports the payload's element counts.
template<typename Step>
void measure(benchmark::State & state, const TopicLists & lists, Step step)
{
  for (auto _ : state) {
    step();
    benchmark::ClobberMemory();
  }
  count_elements(state, lists);
}

using PayloadBenchmark = void (*)(benchmark::State &, PayloadShape);

struct NamedBenchmark
{
  const char * name;
  PayloadBenchmark run;
};

// Registers each benchmark once per payload, as "<name>/<strings>".
inline bool register_for_each_payload(std::initializer_list<NamedBenchmark> benchmarks)
{
  for (const NamedBenchmark & entry : benchmarks) {
    for (size_t strings : kPayloads) {
      benchmark::RegisterBenchmark(
        (std::string(entry.name) + "/" + std::to_string(strings)).c_str(), entry.run,
        PayloadShape{strings});
    }
  }
  return true;
}

// Registers each benchmark once per string length, as "<name>_by_length/<length>".
inline bool register_for_each_length(std::initializer_list<NamedBenchmark> benchmarks)
{
  for (const NamedBenchmark & entry : benchmarks) {
    for (size_t length : kLengths) {
      benchmark::RegisterBenchmark(
        (std::string(entry.name) + "_by_length/" + std::to_string(length)).c_str(), entry.run,
        PayloadShape{kLengthSweepStrings, length});
    }
  }
  return true;
}

}  // namespace velmora_bench

#endif  // BENCH__CDR__PAYLOAD_HPP_
