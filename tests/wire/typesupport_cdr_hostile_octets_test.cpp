// Octets from the wire are not trusted: mutated messages fed to both response readers
// must never crash, leak or over-allocate, and the two readers must agree on every one,
// accepting the same messages with the same content and refusing the same ones.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "cdr_support.hpp"
#include "fastcdr/exceptions/Exception.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

using namespace cdr_test;

// What a reader made of the octets: refused, or the lists it holds afterwards.
struct Outcome
{
  bool accepted = false;
  Lists lists;
};

// A C string keeps what lies before its first NUL.
std::string up_to_nul(const std::string & text)
{
  return text.substr(0, text.find('\0'));
}

Outcome read_into_record(const Octets & octets, Cdr::Endianness order)
{
  Outcome outcome;
  ResponseRecord record(Lists{{{"held-d"}, {}, {"held-c0", "held-c1"}, {}}});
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
    const List * lists[] = {
      &response.depth_image_topics, &response.rgb_image_topics,
      &response.camera_info_topics, &response.point_cloud_topics};
    for (size_t field = 0; field < 4; ++field) {
      for (const std::string & text : *lists[field]) {
        outcome.lists[field].push_back(up_to_nul(text));
      }
    }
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
    ASSERT_EQ(c_side.accepted, cpp_side.accepted) << "trial " << trial;
    if (c_side.accepted) {
      ASSERT_EQ(c_side.lists, cpp_side.lists) << "trial " << trial;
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
