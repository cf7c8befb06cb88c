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

// A response crosses vendors on a plain topic: Fast DDS writing or reading with a CDR type
// support of one side, Cyclone DDS reading or writing with the introspection walker over the
// other side's tables, over UDP loopback (unicast, no multicast) in a network namespace of
// the test's own that has only lo. What is read equals what was written, in either byte
// order on the wire. The two vendors' service conventions carry a request's identity
// differently, so a service call does not cross; a plain topic does.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

// Fast DDS first: Cyclone's headers define macros that clash with names in Fast DDS's.
#include "fastdds/callbacks_type.hpp"
#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/service.hpp"
#include "cyclonedds/service.hpp"
#include "own_network.hpp"
#include "response_lists.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_cpp.hpp"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

namespace cdds = velmora::cyclonedds;
namespace icdr = velmora::introspection_cdr;
using velmora_test::Lists;
using Cdr = eprosima::fastcdr::Cdr;

constexpr uint32_t kDomain = 41;
constexpr char kTopic[] = "rt/cross_vendor/visual_topics";
// Bounds a broken run, never a passing one.
constexpr std::chrono::seconds kPatience{20};

enum class Side { c, cpp };
enum class Vendor { fastdds, cyclonedds };

// A response of either side, finalised when it goes.
class Message
{
public:
  explicit Message(Side side)
  : side_(side)
  {
    if (!velmora__srv__GetVisualTopics_Response__init(&record_)) {
      throw std::bad_alloc();
    }
  }
  ~Message() {velmora__srv__GetVisualTopics_Response__fini(&record_);}
  Message(const Message &) = delete;
  Message & operator=(const Message &) = delete;

  void * get() {return side_ == Side::c ? static_cast<void *>(&record_) : &object_;}

  void fill(const Lists & lists)
  {
    side_ == Side::c ? velmora_test::fill(record_, lists) : velmora_test::fill(object_, lists);
  }

  Lists lists() const
  {
    return side_ == Side::c ? velmora_test::lists_of(record_) : velmora_test::lists_of(object_);
  }

private:
  Side side_;
  velmora__srv__GetVisualTopics_Response record_{};
  velmora::srv::GetVisualTopics_Response object_;
};

const message_type_support_callbacks_t & cdr_type_support(Side side)
{
  return *velmora_fastdds::cdr_callbacks(
    side == Side::c ?
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response() :  // NOLINT(whitespace/line_length): a ROS 2 name
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<
      velmora::srv::GetVisualTopics_Response>());
}

const rosidl_message_type_support_t * introspection(Side side)
{
  return side == Side::c ?
         rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()  // NOLINT(whitespace/line_length): a ROS 2 name
         :
         rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();  // NOLINT(whitespace/line_length): a ROS 2 name
}

// The byte order that a payload's encapsulation names; false when it names none.
bool order_of(const std::vector<uint8_t> & payload, icdr::ByteOrder & order)
{
  return payload.size() >= icdr::kEncapsulationOctets &&
         icdr::read_encapsulation(payload.data(), order);
}

velmora_mw_options_t loopback_options()
{
  static const char * const peers[] = {"127.0.0.1"};
  velmora_mw_options_t options{};
  options.domain = kDomain;
  options.transport = VELMORA_MW_UDP;
  options.peers = peers;
  options.peer_count = 1;
  return options;
}

bool eventually(const std::function<bool()> & condition)
{
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// What a reader made of one sample: the byte order it came in and the lists it held.
struct Received
{
  icdr::ByteOrder order;
  Lists lists;

  bool operator==(const Received & other) const
  {
    return order == other.order && lists == other.lists;
  }
};

void PrintTo(const Received & value, std::ostream * out)
{
  size_t names = 0;
  for (const auto & list : value.lists) {
    names += list.size();
  }
  *out << (value.order == icdr::ByteOrder::big ? "big" : "little") << " endian, " << names <<
    " names";
}

enum class Role { writes, reads };

// One end on Fast DDS: the topic's writer or its reader, with a CDR type support.
class FastDdsEnd
{
public:
  FastDdsEnd(Side side, Role role)
  : side_(side), node_(loopback_options()),
    writer_(nullptr, velmora_fastdds::WriterDeleter{ & node_.publisher()}),
    reader_(nullptr, velmora_fastdds::ReaderDeleter{ & node_.subscriber()})
  {
    if (role == Role::writes) {
      writer_ = velmora_fastdds::make_writer(node_, kTopic, cdr_type_support(side));
    } else {
      reader_ = velmora_fastdds::make_reader(node_, kTopic, cdr_type_support(side));
    }
  }

  bool matched() const
  {
    eprosima::fastdds::dds::PublicationMatchedStatus publication;
    eprosima::fastdds::dds::SubscriptionMatchedStatus subscription;
    if (writer_) {
      writer_->get_publication_matched_status(publication);
    } else {
      reader_->get_subscription_matched_status(subscription);
    }
    return publication.current_count + subscription.current_count > 0;
  }

  bool write(Message & message, icdr::ByteOrder order)
  {
    velmora_fastdds::Sample sample{message.get(), &cdr_type_support(side_), {},
      order == icdr::ByteOrder::big ? Cdr::BIG_ENDIANNESS : Cdr::LITTLE_ENDIANNESS};
    return writer_->write(&sample);
  }

  // Samples arrive as octets, so that their encapsulation can be looked at before they are read.
  bool take(Received & received)
  {
    velmora_fastdds::Sample sample;
    eprosima::fastdds::dds::SampleInfo info;
    using eprosima::fastrtps::types::ReturnCode_t;
    if (reader_->take_next_sample(&sample, &info) != ReturnCode_t::RETCODE_OK) {
      return false;
    }
    Message message(side_);
    EXPECT_TRUE(info.valid_data);
    EXPECT_TRUE(order_of(sample.octets, received.order));
    EXPECT_TRUE(
      velmora_fastdds::read_payload(
        cdr_type_support(side_), sample.octets.data(), sample.octets.size(), message.get()));
    received.lists = message.lists();
    return true;
  }

private:
  Side side_;
  velmora_fastdds::Node node_;
  velmora_fastdds::Writer writer_;
  velmora_fastdds::Reader reader_;
};

// The other end on Cyclone DDS: the topic's writer or its reader, with the walker.
class CycloneEnd
{
public:
  CycloneEnd(Side side, Role role)
  : side_(side), node_(loopback_options())
  {
    const cdds::ServiceQos qos;
    topic_ =
      cdds::make_topic(node_, kTopic, icdr::MessageType(introspection(side)), false, qos.get());
    if (role == Role::writes) {
      writer_ = cdds::Entity(
        dds_create_writer(node_.participant(), topic_.get(), qos.get(), nullptr));
    } else {
      reader_ = cdds::Entity(
        dds_create_reader(node_.participant(), topic_.get(), qos.get(), nullptr));
    }
  }

  bool matched() const
  {
    dds_publication_matched_status_t publication{};
    dds_subscription_matched_status_t subscription{};
    if (writer_.get() != 0) {
      dds_get_publication_matched_status(writer_.get(), &publication);
    } else {
      dds_get_subscription_matched_status(reader_.get(), &subscription);
    }
    return publication.current_count + subscription.current_count > 0;
  }

  bool write(Message & message, icdr::ByteOrder order)
  {
    const cdds::OutgoingSample sample{nullptr, message.get(), order};
    return dds_write(writer_.get(), &sample) == DDS_RETCODE_OK;
  }

  bool take(Received & received)
  {
    cdds::Received sample;
    if (!sample.take(reader_)) {
      return false;
    }
    Message message(side_);
    EXPECT_TRUE(sample.valid());
    std::vector<uint8_t> payload(ddsi_serdata_size(sample.serdata()));
    ddsi_serdata_to_ser(sample.serdata(), 0, payload.size(), payload.data());
    EXPECT_TRUE(order_of(payload, received.order));
    EXPECT_EQ(cdds::read_message(sample.serdata(), message.get()), icdr::ReadStatus::ok);
    received.lists = message.lists();
    return true;
  }

private:
  Side side_;
  cdds::Node node_;
  cdds::Entity topic_;
  cdds::Entity writer_;
  cdds::Entity reader_;
};

// Who writes: the vendor and side of the writing end; the reading end is the other vendor
// with the other side.
struct Route
{
  const char * label;
  Vendor writer;
  Side writer_side;
};

void PrintTo(const Route & value, std::ostream * out) {*out << value.label;}

Side other(Side side) {return side == Side::c ? Side::cpp : Side::c;}

const Route kRoutes[] = {
  {"FastDdsCToCycloneCppWalker", Vendor::fastdds, Side::c},
  {"FastDdsCppToCycloneCWalker", Vendor::fastdds, Side::cpp},
  {"CycloneCWalkerToFastDdsCpp", Vendor::cyclonedds, Side::c},
  {"CycloneCppWalkerToFastDdsC", Vendor::cyclonedds, Side::cpp},
};

const Lists kContents[] = {
  {{{"/camera/depth/image_raw"}, {"/camera/color/image_raw"},
    {"/camera/color/camera_info", "/camera/depth/camera_info"}, {"/camera/depth/points"}}},
  {},
  // About 52 kB: many fragments on Cyclone's wire, one datagram on Fast DDS's. Past 64 kB Fast
  // DDS fragments too, with a heartbeat between the fragments; a Cyclone 0.10 reader that sees
  // its first heartbeat there acknowledges the sample before it is whole, then drops it.
  velmora_test::many_names(1200),
  {{{"/kamera/tiefe/bild_\u00fcber"}, {"/\u30ab\u30e1\u30e9/\u753b\u50cf", ""}, {},
    {"/\u043a\u0430\u043c\u0435\u0440\u0430/\u0442\u043e\u0447\u043a\u0438"}}},
};

// Written until one arrives, before the contents; never one of them.
const Lists kGreeting{{{"/cross_vendor/greeting"}, {}, {}, {}}};

class CrossVendor : public ::testing::TestWithParam<std::tuple<Route, icdr::ByteOrder>>
{
protected:
  void SetUp() override
  {
    if (!enter_own_network()) {
      GTEST_SKIP() << "no network namespace of our own here (Cyclone DDS binds every "
        "interface, so it runs only inside one that has nothing but lo)";
    }
  }

  // Every content written at one end, in the route's byte order, and what the other end read.
  template<typename Writing, typename Reading>
  std::vector<Received> carry(
    Writing & writing, Reading & reading, Side side,
    icdr::ByteOrder order)
  {
    EXPECT_TRUE(eventually([&] {return writing.matched() && reading.matched();}))
      << "the two vendors never matched";
    // A Cyclone reader takes a writer's samples from the first heartbeat it hears on: what
    // came before is history, which a volatile reader never asks for. Matched is not yet
    // heard, so greet until a greeting arrives; greetings still on their way are left out.
    Message greeting(side);
    greeting.fill(kGreeting);
    EXPECT_TRUE(
      eventually(
        [&] {
          writing.write(greeting, order);
          Received next{};
          bool heard = false;
          while (reading.take(next)) {
            heard = true;
          }
          return heard;
        })) << "no greeting arrived";
    for (const Lists & content : kContents) {
      Message message(side);
      message.fill(content);
      EXPECT_TRUE(writing.write(message, order));
    }
    std::vector<Received> received;
    eventually(
      [&] {
        Received next{};
        while (received.size() < std::size(kContents) && reading.take(next)) {
          if (next.lists != kGreeting) {
            received.push_back(next);
          }
        }
        return received.size() == std::size(kContents);
      });
    return received;
  }
};

TEST_P(CrossVendor, TheOtherVendorReadsWhatWasWritten)
{
  const auto & [route, order] = GetParam();
  const bool fastdds_writes = route.writer == Vendor::fastdds;
  const Side reader_side = other(route.writer_side);
  FastDdsEnd fastdds(fastdds_writes ? route.writer_side : reader_side,
    fastdds_writes ? Role::writes : Role::reads);
  CycloneEnd cyclonedds(fastdds_writes ? reader_side : route.writer_side,
    fastdds_writes ? Role::reads : Role::writes);
  const std::vector<Received> received = fastdds_writes ?
    carry(fastdds, cyclonedds, route.writer_side, order) :
    carry(cyclonedds, fastdds, route.writer_side, order);

  std::vector<Received> expected;
  for (const Lists & content : kContents) {
    expected.push_back({order, content});
  }
  EXPECT_EQ(received, expected);
}

INSTANTIATE_TEST_SUITE_P(
  RoutesAndByteOrders, CrossVendor,
  ::testing::Combine(
    ::testing::ValuesIn(kRoutes),
    ::testing::Values(icdr::ByteOrder::little, icdr::ByteOrder::big)),
  [](const auto & info) {
    return std::string(std::get<0>(info.param).label) +
    (std::get<1>(info.param) == icdr::ByteOrder::big ? "_BigEndian" : "_LittleEndian");
  });

}  // namespace
