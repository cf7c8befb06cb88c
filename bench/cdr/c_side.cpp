// The C record serializer against its floors: Fast-CDR's own std::vector<std::string>
// operators, a plain copy of the octets, and the runtime calls a read has to make.

#include <benchmark/benchmark.h>

#include <cstring>

#include "payload.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"

namespace
{

using velmora_bench::CResponse;
using velmora_bench::FixedStream;
using velmora_bench::PayloadShape;
using velmora_bench::TopicLists;
using velmora_bench::measure;

const message_type_support_callbacks_t & response_callbacks()
{
  return *static_cast<const message_type_support_callbacks_t *>(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()
    ->data);
}

void c_serialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  CResponse response(lists);
  FixedStream stream(velmora_bench::stream_capacity(lists));
  measure(state, lists, [&] {
      benchmark::DoNotOptimize(response_callbacks().cdr_serialize(&response.record(), stream.rewound()));
    });
}

void fastcdr_serialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::stream_capacity(lists));
  measure(state, lists, [&] {
      eprosima::fastcdr::Cdr & cdr = stream.rewound();
      for (const auto & list : lists) {
        cdr << list;
      }
    });
}

void c_deserialize(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  FixedStream stream(velmora_bench::fastcdr_octets(lists));
  CResponse response(lists);
  measure(state, lists, [&] {
      benchmark::DoNotOptimize(response_callbacks().cdr_deserialize(stream.rewound(), &response.record()));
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
  measure(state, lists, [&] {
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

// What any read into a C record must do: replace each list, then copy in every string.
void runtime_calls(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  CResponse response(lists);
  measure(state, lists, [&] {
      for (size_t field = 0; field < lists.size(); ++field) {
        rosidl_runtime_c__String__Sequence & list = velmora_bench::list_of(response.record(), field);
        rosidl_runtime_c__String__Sequence__fini(&list);
        rosidl_runtime_c__String__Sequence__init(&list, lists[field].size());
        for (size_t i = 0; i < lists[field].size(); ++i) {
          rosidl_runtime_c__String__assign(&list.data[i], lists[field][i].c_str());
        }
      }
    });
}

void octet_copy(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const std::vector<char> octets = velmora_bench::fastcdr_octets(lists);
  std::vector<char> copy(octets.size());
  measure(state, lists, [&] {std::memcpy(copy.data(), octets.data(), octets.size());});
}

void c_exact_size(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  CResponse response(lists);
  measure(state, lists, [&] {
      benchmark::DoNotOptimize(
        get_serialized_size_velmora__srv__GetVisualTopics_Response(&response.record(), 0));
    });
}

[[maybe_unused]] const bool registered = velmora_bench::register_for_each_payload({
  {"c_serialize", c_serialize},
  {"fastcdr_serialize", fastcdr_serialize},
  {"c_deserialize", c_deserialize},
  {"fastcdr_deserialize_fresh", fastcdr_deserialize_fresh},
  {"fastcdr_deserialize_reused", fastcdr_deserialize_reused},
  {"runtime_calls", runtime_calls},
  {"octet_copy", octet_copy},
  {"c_exact_size", c_exact_size},
});

}  // namespace
