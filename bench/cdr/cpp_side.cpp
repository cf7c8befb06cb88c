// The C++ serializer on the shared payloads, measured in the same run as the C side and
// Fast-CDR's own operators (c_side.cpp), which are its floor.

#include <benchmark/benchmark.h>

#include "payload.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

using velmora::srv::GetVisualTopics_Response;
using velmora_bench::FixedStream;
using velmora_bench::PayloadShape;
using velmora_bench::TopicLists;
namespace ts = velmora::srv::typesupport_fastrtps_cpp;

GetVisualTopics_Response response_of(const TopicLists & lists)
{
  GetVisualTopics_Response response;
  response.depth_image_topics = lists[0];
  response.rgb_image_topics = lists[1];
  response.camera_info_topics = lists[2];
  response.point_cloud_topics = lists[3];
  return response;
}

// Time per string element, comparable with the C side's counter of the same name.
void per_element(benchmark::State & state, const TopicLists & lists)
{
  state.counters["per_element"] = benchmark::Counter(
    static_cast<double>(velmora_bench::element_count(lists)),
    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void cpp_serialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const GetVisualTopics_Response response = response_of(lists);
  FixedStream stream(velmora_bench::stream_capacity(lists));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ts::cdr_serialize(response, stream.rewound()));
    benchmark::ClobberMemory();
  }
  per_element(state, lists);
}

// Into one response reused across iterations, as fastcdr_deserialize_reused does.
void cpp_deserialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  GetVisualTopics_Response response;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ts::cdr_deserialize(stream.rewound(), response));
    benchmark::ClobberMemory();
  }
  per_element(state, lists);
}

void cpp_exact_size(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const GetVisualTopics_Response response = response_of(lists);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ts::get_serialized_size(response, 0));
  }
  per_element(state, lists);
}

}  // namespace

BENCHMARK_CAPTURE(cpp_serialize, small, velmora_bench::kSmallPayload);
BENCHMARK_CAPTURE(cpp_serialize, large, velmora_bench::kLargePayload);
BENCHMARK_CAPTURE(cpp_deserialize, small, velmora_bench::kSmallPayload);
BENCHMARK_CAPTURE(cpp_deserialize, large, velmora_bench::kLargePayload);
BENCHMARK_CAPTURE(cpp_exact_size, small, velmora_bench::kSmallPayload);
BENCHMARK_CAPTURE(cpp_exact_size, large, velmora_bench::kLargePayload);
