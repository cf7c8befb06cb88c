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

// The C record serializer against its floors: Fast-CDR's own std::vector<std::string>
// operators, a plain copy of the octets, and the runtime calls a read has to make; and the
// record functions that copy responses.

#include <benchmark/benchmark.h>

#include <cstring>

#include "payload.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/detail/get_visual_topics__functions.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"

namespace
{

using velmora_bench::CResponse;
using velmora_bench::FixedStream;
using velmora_bench::PayloadShape;
using velmora_bench::TopicLists;
using velmora_bench::measure;

const message_type_support_callbacks_t & callbacks_of(const rosidl_message_type_support_t * handle)
{
  return *static_cast<const message_type_support_callbacks_t *>(handle->data);
}

const message_type_support_callbacks_t & response_callbacks()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
}

const message_type_support_callbacks_t & request_callbacks()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request());  // NOLINT(whitespace/line_length): a ROS 2 name
}

void c_serialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  CResponse response(lists);
  FixedStream stream(velmora_bench::stream_capacity(lists));
  measure(
    state, lists, [&] {
      benchmark::DoNotOptimize(
        response_callbacks().cdr_serialize(
          &response.record(),
          stream.rewound()));
    });
}

void fastcdr_serialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::stream_capacity(lists));
  measure(
    state, lists, [&] {
      eprosima::fastcdr::Cdr & cdr = stream.rewound();
      for (const auto & list : lists) {
        cdr << list;
      }
    });
}

void finalise(velmora__srv__GetVisualTopics_Response & record)
{
  for (size_t field = 0; field < 4; ++field) {
    rosidl_runtime_c__String__Sequence__fini(&velmora_bench::list_of(record, field));
  }
}

// Into a record of empty lists, finalised after each read as a fresh vector is destroyed.
void c_deserialize_fresh(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  measure(
    state, lists, [&] {
      velmora__srv__GetVisualTopics_Response record{};
      benchmark::DoNotOptimize(response_callbacks().cdr_deserialize(stream.rewound(), &record));
      finalise(record);
    });
}

void c_deserialize_reused(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  CResponse response(lists);
  measure(
    state, lists, [&] {
      benchmark::DoNotOptimize(
        response_callbacks().cdr_deserialize(
          stream.rewound(),
          &response.record()));
    });
}

void fastcdr_read_into(FixedStream & stream, TopicLists & received)
{
  eprosima::fastcdr::Cdr & cdr = stream.rewound();
  for (auto & list : received) {
    cdr >> list;
  }
  benchmark::DoNotOptimize(received);
}

void fastcdr_deserialize_fresh(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  measure(
    state, lists, [&] {
      TopicLists received;
      fastcdr_read_into(stream, received);
    });
}

void fastcdr_deserialize_reused(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  TopicLists received;
  measure(state, lists, [&] {fastcdr_read_into(stream, received);});
}

// The rosidl_runtime_c calls a read into a C record makes, and nothing else: each list
// finalised, initialised for its count, and every string assigned.
void replace_lists(velmora__srv__GetVisualTopics_Response & record, const TopicLists & lists)
{
  for (size_t field = 0; field < lists.size(); ++field) {
    rosidl_runtime_c__String__Sequence & list = velmora_bench::list_of(record, field);
    if (list.data != nullptr) {
      rosidl_runtime_c__String__Sequence__fini(&list);
    }
    rosidl_runtime_c__String__Sequence__init(&list, lists[field].size());
    for (size_t i = 0; i < lists[field].size(); ++i) {
      rosidl_runtime_c__String__assign(&list.data[i], lists[field][i].c_str());
    }
  }
}

void runtime_calls_fresh(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  measure(
    state, lists, [&] {
      velmora__srv__GetVisualTopics_Response record{};
      replace_lists(record, lists);
      finalise(record);
    });
}

void runtime_calls_reused(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  CResponse response(lists);
  measure(state, lists, [&] {replace_lists(response.record(), lists);});
}

void octet_copy(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const std::vector<char> octets = velmora_bench::fastcdr_octets(lists);
  std::vector<char> copy(octets.size());
  measure(
    state, lists, [&] {
      std::memcpy(copy.data(), octets.data(), octets.size());
      benchmark::DoNotOptimize(copy.data());
    });
}

void c_exact_size(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  CResponse response(lists);
  measure(
    state, lists, [&] {
      benchmark::DoNotOptimize(
        get_serialized_size_velmora__srv__GetVisualTopics_Response(&response.record(), 0));
    });
}

// ---- record functions -----------------------------------------------------------

// Onto a record that already holds the same lists: strings reassigned, nothing grows.
void response_copy(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  CResponse from(lists);
  CResponse to(lists);
  measure(
    state, lists, [&] {
      benchmark::DoNotOptimize(
        velmora__srv__GetVisualTopics_Response__copy(&from.record(), &to.record()));
    });
}

// A sequence of two responses, each holding half the payload.
class ResponseSequence
{
public:
  ResponseSequence(const TopicLists & half, size_t size)
  {
    velmora__srv__GetVisualTopics_Response__Sequence__init(&sequence_, size);
    CResponse content(half);
    for (size_t i = 0; i < size; ++i) {
      velmora__srv__GetVisualTopics_Response__copy(&content.record(), &sequence_.data[i]);
    }
  }
  ResponseSequence(const ResponseSequence &) = delete;
  ResponseSequence & operator=(const ResponseSequence &) = delete;
  ~ResponseSequence() {velmora__srv__GetVisualTopics_Response__Sequence__fini(&sequence_);}

  velmora__srv__GetVisualTopics_Response__Sequence * get() {return &sequence_;}

private:
  velmora__srv__GetVisualTopics_Response__Sequence sequence_{};
};

void sequence_copy(benchmark::State & state, PayloadShape shape)
{
  const TopicLists half = velmora_bench::make_topic_lists({shape.strings / 2});
  ResponseSequence from(half, 2);
  ResponseSequence to(half, 2);
  measure(
    state, velmora_bench::make_topic_lists(shape), [&] {
      benchmark::DoNotOptimize(
        velmora__srv__GetVisualTopics_Response__Sequence__copy(from.get(), to.get()));
    });
}

// Into an empty sequence each time: the output grows to two responses, then is emptied.
void sequence_copy_growing(benchmark::State & state, PayloadShape shape)
{
  const TopicLists half = velmora_bench::make_topic_lists({shape.strings / 2});
  ResponseSequence from(half, 2);
  measure(
    state, velmora_bench::make_topic_lists(shape), [&] {
      ResponseSequence to(half, 0);
      benchmark::DoNotOptimize(
        velmora__srv__GetVisualTopics_Response__Sequence__copy(from.get(), to.get()));
    });
}

// ---- the request ----------------------------------------------------------------

void c_request_serialize(benchmark::State & state)
{
  velmora__srv__GetVisualTopics_Request request{true};
  FixedStream stream(8);
  for (auto _ : state) {
    benchmark::DoNotOptimize(request_callbacks().cdr_serialize(&request, stream.rewound()));
    benchmark::ClobberMemory();
  }
}

void c_request_deserialize(benchmark::State & state)
{
  velmora__srv__GetVisualTopics_Request request{false};
  FixedStream stream(std::vector<char>{1});
  for (auto _ : state) {
    benchmark::DoNotOptimize(request_callbacks().cdr_deserialize(stream.rewound(), &request));
    benchmark::ClobberMemory();
  }
}

void fastcdr_request_serialize(benchmark::State & state)
{
  FixedStream stream(8);
  for (auto _ : state) {
    stream.rewound() << true;
    benchmark::ClobberMemory();
  }
}

void fastcdr_request_deserialize(benchmark::State & state)
{
  FixedStream stream(std::vector<char>{1});
  bool refresh = false;
  for (auto _ : state) {
    stream.rewound() >> refresh;
    benchmark::DoNotOptimize(refresh);
  }
}

BENCHMARK(c_request_serialize);
BENCHMARK(c_request_deserialize);
BENCHMARK(fastcdr_request_serialize);
BENCHMARK(fastcdr_request_deserialize);

[[maybe_unused]] const bool registered = velmora_bench::register_for_each_payload(
  {
    {"c_serialize", c_serialize},
    {"fastcdr_serialize", fastcdr_serialize},
    {"octet_copy", octet_copy},
    {"c_deserialize_fresh", c_deserialize_fresh},
    {"c_deserialize_reused", c_deserialize_reused},
    {"runtime_calls_fresh", runtime_calls_fresh},
    {"runtime_calls_reused", runtime_calls_reused},
    {"fastcdr_deserialize_fresh", fastcdr_deserialize_fresh},
    {"fastcdr_deserialize_reused", fastcdr_deserialize_reused},
    {"c_exact_size", c_exact_size},
    {"response_copy", response_copy},
    {"sequence_copy", sequence_copy},
    {"sequence_copy_growing", sequence_copy_growing},
  });

[[maybe_unused]] const bool registered_by_length = velmora_bench::register_for_each_length(
  {
    {"c_serialize", c_serialize},
    {"fastcdr_serialize", fastcdr_serialize},
    {"c_deserialize_reused", c_deserialize_reused},
    {"fastcdr_deserialize_reused", fastcdr_deserialize_reused},
  });

}  // namespace
