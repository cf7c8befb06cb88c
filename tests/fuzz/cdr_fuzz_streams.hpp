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

#ifndef TESTS__FUZZ__CDR_FUZZ_STREAMS_HPP_
#define TESTS__FUZZ__CDR_FUZZ_STREAMS_HPP_

// What both CDR reader targets share: the first input octet chooses the message, the byte
// order, the start offset, the kind of buffer and what the record held before; the rest
// are the octets read. Streams come over a fixed buffer (reads past its end fail) or over
// a growable one that Fast-CDR owns, which reaches past the octets up to its own size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "fastcdr/exceptions/Exception.h"

namespace velmora_fuzz
{

using eprosima::fastcdr::Cdr;
using Octets = std::vector<char>;
using List = std::vector<std::string>;
using Lists = std::array<List, 4>;

constexpr char kMarker = static_cast<char>(0xAA);

// An input that breaks a property ends the run with its reason.
[[noreturn]] inline void broken(const char * property)
{
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

inline void require(bool holds, const char * property)
{
  if (!holds) {
    broken(property);
  }
}

struct Choice
{
  bool response;
  Cdr::Endianness order;
  size_t start;
  bool growable;
  unsigned held;  // index into kHeld

  explicit Choice(uint8_t octet)
  : response((octet & 1) != 0),
    order((octet & 2) != 0 ? Cdr::BIG_ENDIANNESS : Cdr::LITTLE_ENDIANNESS),
    start((octet >> 2) & 3),
    growable((octet & 16) != 0),
    held(octet >> 5)
  {}
};

// What a record or object holds before it is read into: nothing, empty strings, long ones
// (their own allocations), more strings than any short message brings.
inline const Lists & held_lists(unsigned index)
{
  static const std::string long_name(300, 'h');
  static const std::array<Lists, 8> kHeld = {{
    {},
    {{{"held"}, {}, {}, {}}},
    {{{""}, {"", ""}, {""}, {"", "", ""}}},
    {{{long_name}, {"a", long_name}, {}, {long_name, "b"}}},
    {{List(40, "x"), List(3, "y"), List(40, "z"), List(1, "w")}},
    {{{}, {}, {}, {"p0", "p1"}}},
    {{{"d"}, {"r"}, {"c"}, {"p"}}},
    {{{"/camera/depth/image_raw"}, {"/camera/color/image_raw"},
      {"/camera/color/camera_info", "/camera/depth/camera_info"}, {"/camera/points"}}},
  }};
  return kHeld[index % kHeld.size()];
}

// A stream over `octets`, which start `start` octets after the alignment origin.
class ReadStream
{
public:
  ReadStream(const Choice & choice, const Octets & octets)
  {
    if (choice.growable) {
      buffer_ = std::make_unique<eprosima::fastcdr::FastBuffer>();
      Cdr filler(*buffer_, choice.order);
      filler.jump(choice.start);
      if (!octets.empty()) {
        filler.serializeArray(octets.data(), octets.size());
      }
      // Defined octets up to the buffer's end, where reads beyond the message land.
      while (filler.getSerializedDataLength() < buffer_->getBufferSize()) {
        filler << kMarker;
      }
    } else {
      storage_.assign(choice.start, kMarker);
      storage_.insert(storage_.end(), octets.begin(), octets.end());
      buffer_ = std::make_unique<eprosima::fastcdr::FastBuffer>(storage_.data(), storage_.size());
    }
    cdr_ = std::make_unique<Cdr>(*buffer_, choice.order);
    cdr_->jump(choice.start);
  }

  Cdr & cdr() {return *cdr_;}

private:
  Octets storage_;
  std::unique_ptr<eprosima::fastcdr::FastBuffer> buffer_;
  std::unique_ptr<Cdr> cdr_;
};

// A stream to write one message into: fixed at exactly `capacity` octets after the
// start, or growable. Both hold markers up to `capacity`, so that padding, which a writer
// leaves as it finds it, reads the same in every written copy.
class WriteStream
{
public:
  WriteStream(const Choice & choice, size_t capacity)
  : start_(choice.start)
  {
    if (choice.growable) {
      buffer_ = std::make_unique<eprosima::fastcdr::FastBuffer>();
      Cdr filler(*buffer_, choice.order);
      for (size_t i = 0; i < choice.start + capacity; ++i) {
        filler << kMarker;
      }
    } else {
      storage_.assign(choice.start + capacity, kMarker);
      buffer_ = std::make_unique<eprosima::fastcdr::FastBuffer>(storage_.data(), storage_.size());
    }
    cdr_ = std::make_unique<Cdr>(*buffer_, choice.order);
    cdr_->jump(choice.start);
  }

  Cdr & cdr() {return *cdr_;}

  // The octets from the message's start to the current position.
  Octets written() const
  {
    const char * base = buffer_->getBuffer();
    return Octets(base + start_, base + cdr_->getSerializedDataLength());
  }

private:
  size_t start_;
  Octets storage_;
  std::unique_ptr<eprosima::fastcdr::FastBuffer> buffer_;
  std::unique_ptr<Cdr> cdr_;
};

// A fixed buffer one octet short of what `serialize` writes must make it fail, as an
// exception of the stream or a false result, without writing past the buffer's end.
template<typename Serialize>
void refused_one_octet_short(const Choice & choice, size_t exact, Serialize serialize)
{
  if (choice.growable || exact == 0) {
    return;
  }
  WriteStream short_stream(choice, exact - 1);
  bool written = false;
  try {
    written = serialize(short_stream.cdr());
  } catch (const eprosima::fastcdr::exception::Exception &) {
    written = false;
  }
  require(!written, "a buffer one octet short refuses the message");
}

// One input: its choice octet picks the message, whose `Exercise` gets the choice and the
// octets that follow.
template<template<typename> class Exercise, typename Request, typename Response>
int run_one(const uint8_t * data, size_t size)
{
  if (size == 0) {
    return 0;
  }
  const Choice choice(data[0]);
  const Octets octets(data + 1, data + size);
  if (choice.response) {
    Exercise<Response>::run(choice, octets);
  } else {
    Exercise<Request>::run(choice, octets);
  }
  return 0;
}

}  // namespace velmora_fuzz

#endif  // TESTS__FUZZ__CDR_FUZZ_STREAMS_HPP_
