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

#ifndef VELMORA_INTROSPECTION_CDR__CDR_STREAM_HPP_
#define VELMORA_INTROSPECTION_CDR__CDR_STREAM_HPP_

// Plain CDR (XCDR1) over a caller's buffer: each primitive aligned to its own size,
// counted from the buffer's first octet (the alignment origin), in either byte order.
// A writer never writes past its capacity and a reader never reads past its size; each
// says so instead.

#include <cstddef>
#include <cstdint>

namespace velmora::introspection_cdr
{

enum class ByteOrder : uint8_t { little, big };

ByteOrder native_byte_order();

// The 4-octet encapsulation header in front of a serialized sample: plain CDR in the
// given byte order, options zero.
constexpr size_t kEncapsulationOctets = 4;
void write_encapsulation(uint8_t * header, ByteOrder order);
// False for anything but plain CDR (XCDR2 and parameter lists included).
bool read_encapsulation(const uint8_t * header, ByteOrder & order);

class CdrWriter
{
public:
  // Writes from `position` on into the `capacity` octets at `origin`; padding octets are zeroed.
  CdrWriter(uint8_t * origin, size_t capacity, ByteOrder order, size_t position = 0);

  void put_bool(bool value);
  void put_u32(uint32_t value);
  void put_u64(uint64_t value);
  // A string of `length` characters: its length field counts them and the NUL that follows.
  void put_string(const char * characters, size_t length);

  // False once a write found no room; what came after it was not written.
  bool ok() const {return ok_;}
  size_t position() const {return position_;}

private:
  uint8_t * room_for(size_t alignment, size_t octets);
  void put_unsigned(uint64_t value, size_t octets);

  uint8_t * origin_;
  size_t capacity_;
  ByteOrder order_;
  size_t position_;
  bool ok_ = true;
};

class CdrReader
{
public:
  // Reads from `position` on out of the `size` octets at `origin`.
  CdrReader(const uint8_t * origin, size_t size, ByteOrder order, size_t position = 0);

  // Each read returns false, consuming nothing, when the octets end too soon.
  bool get_u8(uint8_t & value);
  bool get_u32(uint32_t & value);
  bool get_u64(uint64_t & value);
  // The characters of a string, pointing into the buffer: as many as its length field
  // says, less a final NUL. A length of 0 is an empty string.
  bool get_string(const char * & characters, size_t & length);

  size_t position() const {return position_;}
  size_t remaining() const {return size_ - position_;}

private:
  const uint8_t * take(size_t alignment, size_t octets);
  bool get_unsigned(uint64_t & value, size_t octets);

  const uint8_t * origin_;
  size_t size_;
  ByteOrder order_;
  size_t position_;
};

}  // namespace velmora::introspection_cdr

#endif  // VELMORA_INTROSPECTION_CDR__CDR_STREAM_HPP_
