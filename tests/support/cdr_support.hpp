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

#ifndef TESTS__SUPPORT__CDR_SUPPORT_HPP_
#define TESTS__SUPPORT__CDR_SUPPORT_HPP_

// Fixtures shared by the suites of the C record serializer: records that clean up after
// themselves, fixed CDR streams pre-filled with a marker, standard-error capture, and
// Fast-CDR's own encoding of the same lists as an independent reference.

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "cdr_buffers.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/get_visual_topics.h"

namespace cdr_test
{

using eprosima::fastcdr::Cdr;
using Octets = std::vector<uint8_t>;
using List = std::vector<std::string>;
// The four lists of a response, in field order.
using Lists = std::array<List, 4>;
using Response = velmora__srv__GetVisualTopics_Response;
using Request = velmora__srv__GetVisualTopics_Request;

constexpr uint8_t kMarker = 0xAA;
constexpr Cdr::Endianness kLittle = Cdr::LITTLE_ENDIANNESS;
constexpr Cdr::Endianness kBig = Cdr::BIG_ENDIANNESS;

inline const message_type_support_callbacks_t & callbacks_of(
  const rosidl_message_type_support_t * handle)
{
  return *static_cast<const message_type_support_callbacks_t *>(handle->data);
}

inline const message_type_support_callbacks_t & request_callbacks()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request());  // NOLINT(whitespace/line_length): a ROS 2 name
}

inline const message_type_support_callbacks_t & response_callbacks()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
}

// The response fields in declaration order.
constexpr rosidl_runtime_c__String__Sequence Response::* kListFields[] = {
  &Response::depth_image_topics, &Response::rgb_image_topics,
  &Response::camera_info_topics, &Response::point_cloud_topics};

inline rosidl_runtime_c__String__Sequence & list_of(Response & response, size_t field)
{
  return response.*kListFields[field];
}

inline void fill(rosidl_runtime_c__String__Sequence & list, const List & texts)
{
  rosidl_runtime_c__String__Sequence__fini(&list);
  if (!rosidl_runtime_c__String__Sequence__init(&list, texts.size())) {
    throw std::bad_alloc();
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    // assignn keeps embedded NULs, so records can hold what the wire cannot.
    if (!rosidl_runtime_c__String__assignn(&list.data[i], texts[i].data(), texts[i].size())) {
      throw std::bad_alloc();
    }
  }
}

inline List texts_of(const rosidl_runtime_c__String__Sequence & list)
{
  List texts;
  for (size_t i = 0; i < list.size; ++i) {
    texts.emplace_back(list.data[i].data, list.data[i].size);
  }
  return texts;
}

// A response record that finalises itself.
class ResponseRecord
{
public:
  ResponseRecord()
  {
    velmora__srv__GetVisualTopics_Response__init(&msg);
  }

  explicit ResponseRecord(const Lists & lists)
  : ResponseRecord()
  {
    assign(lists);
  }

  ResponseRecord(const ResponseRecord &) = delete;
  ResponseRecord & operator=(const ResponseRecord &) = delete;

  ~ResponseRecord()
  {
    velmora__srv__GetVisualTopics_Response__fini(&msg);
  }

  void assign(const Lists & lists)
  {
    for (size_t field = 0; field < lists.size(); ++field) {
      fill(list(field), lists[field]);
    }
  }

  Lists lists()
  {
    Lists result;
    for (size_t field = 0; field < result.size(); ++field) {
      result[field] = texts_of(list(field));
    }
    return result;
  }

  rosidl_runtime_c__String__Sequence & list(size_t field)
  {
    return list_of(msg, field);
  }

  Response msg;
};

// A CDR stream over a heap buffer, its message starting `start` octets from the alignment
// origin.
class Stream
{
public:
  // For writing: `capacity` octets of marker; a growable buffer starts with them.
  Stream(
    size_t capacity, Cdr::Endianness order, size_t start = 0, Growth growth = Growth::kFixed)
  : storage_(capacity, static_cast<char>(kMarker)),
    buffer_(buffer_over(storage_, growth)),
    cdr_(buffer_, order, Cdr::DDS_CDR),
    start_(start)
  {
    cdr_.jump(start);
  }

  // For reading: `start` octets of marker, then `message`, and nothing after it; a
  // growable buffer holds exactly these octets too.
  Stream(
    const Octets & message, Cdr::Endianness order, size_t start = 0,
    Growth growth = Growth::kFixed)
  : storage_(with_prefix(message, start)),
    buffer_(buffer_over(storage_, growth)),
    cdr_(buffer_, order, Cdr::DDS_CDR),
    start_(start)
  {
    cdr_.jump(start);
  }

  Stream(const Stream &) = delete;
  Stream & operator=(const Stream &) = delete;

  Cdr & cdr()
  {
    return cdr_;
  }

  // Octets from the message's start to the current position.
  size_t consumed() const
  {
    return cdr_.getSerializedDataLength() - start_;
  }

  Octets written() const
  {
    const char * octets = buffer_.getBuffer();
    return Octets(octets + start_, octets + cdr_.getSerializedDataLength());
  }

  // Everything past the current position still holds the marker.
  bool untouched_after_position() const
  {
    for (size_t i = cdr_.getSerializedDataLength(); i < buffer_.getBufferSize(); ++i) {
      if (static_cast<uint8_t>(buffer_.getBuffer()[i]) != kMarker) {
        return false;
      }
    }
    return true;
  }

  size_t buffer_size() const
  {
    return buffer_.getBufferSize();
  }

  // The whole buffer, past the position too.
  Octets contents() const
  {
    const char * octets = buffer_.getBuffer();
    return Octets(octets, octets + buffer_.getBufferSize());
  }

private:
  static std::vector<char> with_prefix(const Octets & message, size_t start)
  {
    std::vector<char> bytes(start, static_cast<char>(kMarker));
    bytes.insert(bytes.end(), message.begin(), message.end());
    return bytes;
  }

  std::vector<char> storage_;
  eprosima::fastcdr::FastBuffer buffer_;
  Cdr cdr_;
  size_t start_;
};

// Fast-CDR's own encoding of the four lists, through its std::vector<std::string> operator.
inline Octets fastcdr_octets(const Lists & lists, Cdr::Endianness order, size_t start = 0)
{
  size_t capacity = start + 4 * 8;  // each count with its padding
  for (const List & list : lists) {
    for (const std::string & text : list) {
      capacity += 8 + text.size();
    }
  }
  Stream stream(capacity, order, start);
  for (const List & list : lists) {
    stream.cdr() << list;
  }
  return stream.written();
}

// Four lists of fewer than `lists_up_to` texts each, every text made by make_text(random).
template<typename MakeText>
Lists random_lists(std::mt19937 & random, unsigned lists_up_to, MakeText make_text)
{
  Lists lists;
  for (List & list : lists) {
    list.resize(random() % lists_up_to);
    for (std::string & text : list) {
      text = make_text(random);
    }
  }
  return lists;
}

// Redirects file descriptor 2 into a temporary file until take() or destruction.
class StderrCapture
{
public:
  StderrCapture()
  : file_(std::tmpfile())
  {
    std::fflush(stderr);
    saved_ = dup(2);
    dup2(fileno(file_), 2);
  }

  StderrCapture(const StderrCapture &) = delete;
  StderrCapture & operator=(const StderrCapture &) = delete;

  ~StderrCapture()
  {
    restore();
    std::fclose(file_);
  }

  std::string take()
  {
    restore();
    std::string text;
    std::rewind(file_);
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
      text.push_back(static_cast<char>(c));
    }
    return text;
  }

private:
  void restore()
  {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      close(saved_);
      saved_ = -1;
    }
  }

  std::FILE * file_;
  int saved_ = -1;
};

}  // namespace cdr_test

#endif  // TESTS__SUPPORT__CDR_SUPPORT_HPP_
