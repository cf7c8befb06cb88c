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

#ifndef TESTS__TYPESUPPORT_CDR_CPP__CDR_STREAMS_HPP_
#define TESTS__TYPESUPPORT_CDR_CPP__CDR_STREAMS_HPP_

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cdr_buffers.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "velmora/srv/get_visual_topics.hpp"

namespace cdr_test
{

using eprosima::fastcdr::Cdr;
using Octets = std::vector<uint8_t>;
using velmora::srv::GetVisualTopics_Request;
using velmora::srv::GetVisualTopics_Response;
using StringList = GetVisualTopics_Response::_string_list_type;

// What the writers leave in padding and beyond the end: never a value they write themselves.
constexpr uint8_t kFill = 0xAA;

// The response's lists in wire order.
constexpr StringList GetVisualTopics_Response::* kLists[] = {
  &GetVisualTopics_Response::depth_image_topics,
  &GetVisualTopics_Response::rgb_image_topics,
  &GetVisualTopics_Response::camera_info_topics,
  &GetVisualTopics_Response::point_cloud_topics,
};

// A CDR stream over storage of its own whose alignment origin is the storage's first octet;
// the message starts `offset` octets after it. A fixed buffer never grows.
class OffsetStream
{
public:
  Cdr & cdr() {return cdr_;}

  // Octets from the message start to the current position.
  size_t position() const {return cdr_.getSerializedDataLength() - offset_;}

  size_t buffer_size() const {return buffer_.getBufferSize();}

  // The whole buffer, past the position too.
  Octets contents() const
  {
    return Octets(buffer_.getBuffer(), buffer_.getBuffer() + buffer_.getBufferSize());
  }

protected:
  OffsetStream(
    Cdr::Endianness order, size_t offset, std::vector<char> storage,
    Growth growth = Growth::kFixed)
  : storage_(std::move(storage)),
    buffer_(buffer_over(storage_, growth)),
    cdr_(buffer_, order),
    offset_(offset)
  {
    cdr_.jump(offset);
  }

  std::vector<char> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  Cdr cdr_;
  size_t offset_;
};

// Room for `capacity` octets of message, pre-filled with kFill; a write beyond it fails.
class WriteStream : public OffsetStream
{
public:
  // Named, not a shift in the parameter list: cpplint takes `<<` there for a template's
  // opening and fails on the file.
  static constexpr size_t kDefaultCapacity = 64 * 1024;

  WriteStream(
    Cdr::Endianness order, size_t offset, size_t capacity = kDefaultCapacity,
    Growth growth = Growth::kFixed)
  : OffsetStream(
      order, offset, std::vector<char>(offset + capacity, static_cast<char>(kFill)), growth)
  {}

  size_t written() const {return position();}

  Octets octets() const
  {
    return Octets(
      buffer_.getBuffer() + offset_, buffer_.getBuffer() + cdr_.getSerializedDataLength());
  }

  bool fill_intact_after_position() const
  {
    for (size_t i = cdr_.getSerializedDataLength(); i < buffer_.getBufferSize(); ++i) {
      if (static_cast<uint8_t>(buffer_.getBuffer()[i]) != kFill) {
        return false;
      }
    }
    return true;
  }
};

// Exactly the message after `offset` leading octets: any read past its end leaves the storage.
class ReadStream : public OffsetStream
{
public:
  ReadStream(Cdr::Endianness order, size_t offset, const Octets & message)
  : OffsetStream(order, offset, with_prefix(offset, message))
  {}

private:
  static std::vector<char> with_prefix(size_t offset, const Octets & message)
  {
    std::vector<char> storage(offset, 0);
    storage.insert(storage.end(), message.begin(), message.end());
    return storage;
  }
};

inline const char * order_name(Cdr::Endianness order)
{
  return order == Cdr::Endianness::BIG_ENDIANNESS ? "big" : "little";
}

// Lists of 0 to 5 names of 0 to 40 printable characters.
inline GetVisualTopics_Response random_response(std::mt19937 & rng)
{
  std::uniform_int_distribution<int> count(0, 5);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> character(0x20, 0x7e);
  GetVisualTopics_Response response;
  for (auto list : kLists) {
    (response.*list).resize(static_cast<size_t>(count(rng)));
    for (std::string & name : response.*list) {
      name.resize(static_cast<size_t>(length(rng)));
      for (char & c : name) {
        c = static_cast<char>(character(rng));
      }
    }
  }
  return response;
}

inline GetVisualTopics_Response make_response(
  StringList depth, StringList rgb = {}, StringList camera_info = {}, StringList point_cloud = {})
{
  GetVisualTopics_Response response;
  response.depth_image_topics = std::move(depth);
  response.rgb_image_topics = std::move(rgb);
  response.camera_info_topics = std::move(camera_info);
  response.point_cloud_topics = std::move(point_cloud);
  return response;
}

// What a reader must overwrite: a response whose every list already holds text.
inline GetVisualTopics_Response stale_response()
{
  return make_response({"stale-0", "stale-1", "stale-2"}, {"stale"}, {"s", "t"}, {"stale"});
}

}  // namespace cdr_test

#endif  // TESTS__TYPESUPPORT_CDR_CPP__CDR_STREAMS_HPP_
