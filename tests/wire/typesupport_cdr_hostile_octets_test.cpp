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

// Octets from the wire are not trusted: mutated messages fed to the response readers (both
// CDR type supports, and the introspection walker over either side's tables) must never
// crash, leak or over-allocate, and the readers must agree on every one, accepting the
// same messages with the same content and refusing the same ones.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "cdr_support.hpp"
#include "fastcdr/exceptions/Exception.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora_introspection_cdr/message_type.hpp"

namespace cdr_test
{
namespace
{

namespace icdr = velmora::introspection_cdr;

// What a reader made of the octets: refused, or the lists it holds afterwards.
struct Outcome
{
  bool accepted = false;
  Lists lists;

  bool operator==(const Outcome & other) const
  {
    return accepted == other.accepted && lists == other.lists;
  }
};

const Lists kHeldInRecord{{{"held-d"}, {}, {"held-c0", "held-c1"}, {}}};

// A C string keeps what lies before its first NUL.
std::string up_to_nul(const std::string & text)
{
  return text.substr(0, text.find('\0'));
}

Outcome read_into_record(const Octets & octets, Cdr::Endianness order)
{
  Outcome outcome;
  ResponseRecord record(kHeldInRecord);
  Stream in(octets, order);
  try {
    outcome.accepted = response_callbacks().cdr_deserialize(in.cdr(), &record.msg);
  } catch (const eprosima::fastcdr::exception::Exception &) {
    outcome.accepted = false;
  }
  if (outcome.accepted) {
    outcome.lists = record.lists();
  }
  return outcome;  // the record, whatever it holds now, is finalised here
}

Lists lists_of(const velmora::srv::GetVisualTopics_Response & response)
{
  return {response.depth_image_topics, response.rgb_image_topics, response.camera_info_topics,
    response.point_cloud_topics};
}

// A std::string keeps every octet; compared with a C record, what lies past a NUL is lost.
Outcome as_c_strings(Outcome outcome)
{
  for (List & list : outcome.lists) {
    for (std::string & text : list) {
      text = up_to_nul(text);
    }
  }
  return outcome;
}

Outcome read_into_object(const Octets & octets, Cdr::Endianness order)
{
  Outcome outcome;
  velmora::srv::GetVisualTopics_Response response;
  response.depth_image_topics = {"held-d"};
  Stream in(octets, order);
  try {
    outcome.accepted = velmora::srv::typesupport_fastrtps_cpp::cdr_deserialize(in.cdr(), response);
  } catch (const eprosima::fastcdr::exception::Exception &) {
    outcome.accepted = false;
  }
  if (outcome.accepted) {
    outcome.lists = lists_of(response);
  }
  return outcome;
}

icdr::ByteOrder order_of(Cdr::Endianness order)
{
  return order == Cdr::BIG_ENDIANNESS ? icdr::ByteOrder::big : icdr::ByteOrder::little;
}

// The walker over the C tables, into a record holding what the C reader's held.
Outcome walk_into_record(const Octets & octets, Cdr::Endianness order)
{
  static const icdr::MessageType type(
    rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
  Outcome outcome;
  ResponseRecord record(kHeldInRecord);
  icdr::CdrReader reader(octets.data(), octets.size(), order_of(order));
  outcome.accepted = type.deserialize(reader, &record.msg) == icdr::ReadStatus::ok;
  if (outcome.accepted) {
    outcome.lists = record.lists();
  }
  return outcome;
}

// The walker over the C++ tables, into an object holding what the C++ reader's held.
Outcome walk_into_object(const Octets & octets, Cdr::Endianness order)
{
  static const icdr::MessageType type(
    rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
  Outcome outcome;
  velmora::srv::GetVisualTopics_Response response;
  response.depth_image_topics = {"held-d"};
  icdr::CdrReader reader(octets.data(), octets.size(), order_of(order));
  outcome.accepted = type.deserialize(reader, &response) == icdr::ReadStatus::ok;
  if (outcome.accepted) {
    outcome.lists = lists_of(response);
  }
  return outcome;
}

// Short names, so that most mutations land on a count or a length field.
std::string short_name(std::mt19937 & random)
{
  const size_t length = random() % 12;
  return std::string(length, static_cast<char>('a' + random() % 26));
}

// One of the ways a peer's octets go wrong: a 4-octet field (count or length) rewritten,
// a flipped bit, a lost tail, or noise over a stretch.
void mutate(Octets & octets, std::mt19937 & random)
{
  const size_t at = random() % octets.size();
  switch (random() % 4) {
    case 0: {
        static const uint32_t values[] = {0, 1, 2, 3, 5, 0x7f, 0xff, 0x100, 0xffff, 0x7fffffff,
          0x80000000, 0xfffffffe, 0xffffffff};
        const uint32_t value = values[random() % std::size(values)];
        const size_t field = at & ~size_t{3};
        std::memcpy(&octets[field], &value, std::min<size_t>(4, octets.size() - field));
        break;
      }
    case 1:
      octets[at] ^= static_cast<uint8_t>(1u << (random() % 8));
      break;
    case 2:
      octets.resize(at);
      break;
    default:
      for (size_t i = at; i < octets.size() && i < at + 1 + random() % 8; ++i) {
        octets[i] = static_cast<uint8_t>(random());
      }
      break;
  }
}

TEST(HostileOctets, BothReadersSurviveAndAgreeOnEveryMutation)
{
  std::mt19937 random(20261221);
  // The C reader reports refused counts on standard error; that is not what is tested here.
  StderrCapture quiet;
  size_t accepted = 0;
  size_t refused = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    const Cdr::Endianness order = trial % 2 == 0 ? kLittle : kBig;
    Octets octets = fastcdr_octets(random_lists(random, 4, short_name), order);
    const int mutations = 1 + static_cast<int>(random() % 3);
    for (int m = 0; m < mutations && !octets.empty(); ++m) {
      mutate(octets, random);
    }
    const Outcome c_side = read_into_record(octets, order);
    const Outcome cpp_side = read_into_object(octets, order);
    ASSERT_TRUE(c_side == as_c_strings(cpp_side)) << "trial " << trial;
    ASSERT_TRUE(walk_into_record(octets, order) == c_side) << "C walker, trial " << trial;
    ASSERT_TRUE(walk_into_object(octets, order) == cpp_side) << "C++ walker, trial " << trial;
    if (c_side.accepted) {
      ++accepted;
    } else {
      ++refused;
    }
  }
  // Both kinds must have been exercised for the agreement to mean anything.
  EXPECT_GT(accepted, 100u);
  EXPECT_GT(refused, 100u);
}

}  // namespace
}  // namespace cdr_test
