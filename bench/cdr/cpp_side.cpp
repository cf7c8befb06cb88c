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

// The C++ serializer on the shared payloads, measured in the same run as the C side and
// Fast-CDR's own operators (c_side.cpp), which are its floor.

#include <benchmark/benchmark.h>

#include "payload.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

using velmora::srv::GetVisualTopics_Request;
using velmora::srv::GetVisualTopics_Response;
using velmora_bench::FixedStream;
using velmora_bench::PayloadShape;
using velmora_bench::TopicLists;
using velmora_bench::measure;
namespace ts = velmora::srv::typesupport_fastrtps_cpp;

void cpp_serialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const GetVisualTopics_Response response = velmora_bench::cpp_response(lists);
  FixedStream stream(velmora_bench::stream_capacity(lists));
  measure(
    state, lists, [&] {
      benchmark::DoNotOptimize(ts::cdr_serialize(response, stream.rewound()));
    });
}

// Into a new response each time, destroyed after it, as fastcdr_deserialize_fresh does.
void cpp_deserialize_fresh(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  measure(
    state, lists, [&] {
      GetVisualTopics_Response response;
      benchmark::DoNotOptimize(ts::cdr_deserialize(stream.rewound(), response));
      benchmark::DoNotOptimize(response);
    });
}

// Into one response reused across iterations, as fastcdr_deserialize_reused does.
void cpp_deserialize_reused(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  GetVisualTopics_Response response;
  measure(
    state, lists, [&] {
      benchmark::DoNotOptimize(ts::cdr_deserialize(stream.rewound(), response));
    });
}

void cpp_exact_size(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const GetVisualTopics_Response response = velmora_bench::cpp_response(lists);
  measure(
    state, lists, [&] {
      benchmark::DoNotOptimize(ts::get_serialized_size(response, 0));
    });
}

void cpp_request_serialize(benchmark::State & state)
{
  GetVisualTopics_Request request;
  request.refresh = true;
  FixedStream stream(8);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ts::cdr_serialize(request, stream.rewound()));
    benchmark::ClobberMemory();
  }
}

void cpp_request_deserialize(benchmark::State & state)
{
  GetVisualTopics_Request request;
  FixedStream stream(std::vector<char>{1});
  for (auto _ : state) {
    benchmark::DoNotOptimize(ts::cdr_deserialize(stream.rewound(), request));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(cpp_request_serialize);
BENCHMARK(cpp_request_deserialize);

[[maybe_unused]] const bool registered = velmora_bench::register_for_each_payload(
  {
    {"cpp_serialize", cpp_serialize},
    {"cpp_deserialize_fresh", cpp_deserialize_fresh},
    {"cpp_deserialize_reused", cpp_deserialize_reused},
    {"cpp_exact_size", cpp_exact_size},
  });

[[maybe_unused]] const bool registered_by_length = velmora_bench::register_for_each_length(
  {
    {"cpp_serialize", cpp_serialize},
    {"cpp_deserialize_reused", cpp_deserialize_reused},
  });

}  // namespace
