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

// The introspection walker, over the C tables with C records and over the C++ tables with
// C++ objects, on the same payloads and in the same run as the CDR type supports
// (c_side.cpp, cpp_side.cpp): the price of walking tables instead of generated code.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "payload.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora_introspection_cdr/message_type.hpp"

namespace
{

namespace icdr = velmora::introspection_cdr;
using velmora::srv::GetVisualTopics_Response;
using velmora_bench::CResponse;
using velmora_bench::PayloadShape;
using velmora_bench::TopicLists;
using velmora_bench::measure;

const icdr::MessageType & c_tables()
{
  static const icdr::MessageType type(
    rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
  return type;
}

const icdr::MessageType & cpp_tables()
{
  static const icdr::MessageType type(
    rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
  return type;
}

// The payload on both sides; the walker is handed the message its tables describe.
class BothSides
{
public:
  explicit BothSides(const TopicLists & lists)
  : c_(lists), cpp_(velmora_bench::cpp_response(lists)) {}

  void * described_by(const icdr::MessageType & type)
  {
    return type.language() == icdr::Language::c ? static_cast<void *>(&c_.record()) : &cpp_;
  }

private:
  CResponse c_;
  GetVisualTopics_Response cpp_;
};

void walker_serialize(benchmark::State & state, const icdr::MessageType & type, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  BothSides messages(lists);
  void * message = messages.described_by(type);
  std::vector<uint8_t> buffer(velmora_bench::stream_capacity(lists));
  measure(
    state, lists, [&] {
      icdr::CdrWriter writer(buffer.data(), buffer.size(), icdr::ByteOrder::little);
      benchmark::DoNotOptimize(type.serialize(message, writer));
    });
}

// Reads Fast-CDR's own octets of the payload into `message`.
bool walker_read(const icdr::MessageType & type, const std::vector<char> & octets, void * message)
{
  icdr::CdrReader reader(
    reinterpret_cast<const uint8_t *>(octets.data()), octets.size(), icdr::ByteOrder::little);
  return type.deserialize(reader, message) == icdr::ReadStatus::ok;
}

void walker_deserialize_reused(
  benchmark::State & state, const icdr::MessageType & type, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const std::vector<char> octets = velmora_bench::fastcdr_octets(lists);
  BothSides messages(lists);
  void * message = messages.described_by(type);
  measure(state, lists, [&] {benchmark::DoNotOptimize(walker_read(type, octets, message));});
}

// Into a message made for the read and finalised after it, as the *_fresh reads do.
void walker_deserialize_fresh(
  benchmark::State & state, const icdr::MessageType & type, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  const std::vector<char> octets = velmora_bench::fastcdr_octets(lists);
  std::vector<std::max_align_t> storage(type.size_of());
  measure(
    state, lists, [&] {
      type.init(storage.data());
      benchmark::DoNotOptimize(walker_read(type, octets, storage.data()));
      type.fini(storage.data());
    });
}

void walker_exact_size(benchmark::State & state, const icdr::MessageType & type, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  BothSides messages(lists);
  const void * message = messages.described_by(type);
  measure(state, lists, [&] {benchmark::DoNotOptimize(type.serialized_size(message, 0));});
}

using WalkerBenchmark = void (*)(benchmark::State &, const icdr::MessageType &, PayloadShape);

// One of the walker's benchmarks over one side's tables.
template<WalkerBenchmark run, const icdr::MessageType & (*tables)()>
void over(benchmark::State & state, PayloadShape shape)
{
  run(state, tables(), shape);
}

[[maybe_unused]] const bool registered = velmora_bench::register_for_each_payload(
  {
    {"c_walker_serialize", over<walker_serialize, c_tables>},
    {"cpp_walker_serialize", over<walker_serialize, cpp_tables>},
    {"c_walker_deserialize_reused", over<walker_deserialize_reused, c_tables>},
    {"cpp_walker_deserialize_reused", over<walker_deserialize_reused, cpp_tables>},
    {"c_walker_deserialize_fresh", over<walker_deserialize_fresh, c_tables>},
    {"cpp_walker_deserialize_fresh", over<walker_deserialize_fresh, cpp_tables>},
    {"c_walker_exact_size", over<walker_exact_size, c_tables>},
    {"cpp_walker_exact_size", over<walker_exact_size, cpp_tables>},
  });

}  // namespace
