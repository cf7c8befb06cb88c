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

#include "velmora_introspection_cdr/cdr_stream.hpp"

#include <cstring>

namespace velmora::introspection_cdr
{

namespace
{

size_t padding(size_t position, size_t alignment)
{
  return (alignment - position % alignment) % alignment;
}

// Encapsulation identifiers of plain CDR, big- and little-endian.
constexpr uint8_t kPlainCdrBig = 0x00;
constexpr uint8_t kPlainCdrLittle = 0x01;

}  // namespace

ByteOrder native_byte_order()
{
  const uint16_t probe = 1;
  uint8_t first = 0;
  std::memcpy(&first, &probe, 1);
  return first == 1 ? ByteOrder::little : ByteOrder::big;
}

void write_encapsulation(uint8_t * header, ByteOrder order)
{
  header[0] = 0;
  header[1] = order == ByteOrder::little ? kPlainCdrLittle : kPlainCdrBig;
  header[2] = 0;
  header[3] = 0;
}

bool read_encapsulation(const uint8_t * header, ByteOrder & order)
{
  if (header[0] != 0 || (header[1] != kPlainCdrBig && header[1] != kPlainCdrLittle)) {
    return false;
  }
  order = header[1] == kPlainCdrLittle ? ByteOrder::little : ByteOrder::big;
  return true;
}

CdrWriter::CdrWriter(uint8_t * origin, size_t capacity, ByteOrder order, size_t position)
: origin_(origin), capacity_(capacity), order_(order), position_(position),
  ok_(position <= capacity)
{
}

uint8_t * CdrWriter::room_for(size_t alignment, size_t octets)
{
  const size_t pad = padding(position_, alignment);
  if (!ok_ || capacity_ - position_ < pad || capacity_ - position_ - pad < octets) {
    ok_ = false;
    return nullptr;
  }
  std::memset(origin_ + position_, 0, pad);
  uint8_t * at = origin_ + position_ + pad;
  position_ += pad + octets;
  return at;
}

void CdrWriter::put_unsigned(uint64_t value, size_t octets)
{
  uint8_t * at = room_for(octets, octets);
  if (at == nullptr) {
    return;
  }
  for (size_t i = 0; i < octets; ++i) {
    const size_t shift = 8 * (order_ == ByteOrder::little ? i : octets - 1 - i);
    at[i] = static_cast<uint8_t>(value >> shift);
  }
}

void CdrWriter::put_bool(bool value) {put_unsigned(value ? 1 : 0, 1);}

void CdrWriter::put_u32(uint32_t value) {put_unsigned(value, sizeof value);}

void CdrWriter::put_u64(uint64_t value) {put_unsigned(value, sizeof value);}

void CdrWriter::put_string(const char * characters, size_t length)
{
  if (length >= UINT32_MAX) {
    ok_ = false;
    return;
  }
  put_u32(static_cast<uint32_t>(length + 1));
  uint8_t * at = room_for(1, length + 1);
  if (at != nullptr) {
    std::memcpy(at, characters, length);
    at[length] = 0;
  }
}

CdrReader::CdrReader(const uint8_t * origin, size_t size, ByteOrder order, size_t position)
: origin_(origin), size_(size), order_(order), position_(position < size ? position : size)
{
}

const uint8_t * CdrReader::take(size_t alignment, size_t octets)
{
  const size_t pad = padding(position_, alignment);
  if (remaining() < pad || remaining() - pad < octets) {
    return nullptr;
  }
  const uint8_t * at = origin_ + position_ + pad;
  position_ += pad + octets;
  return at;
}

bool CdrReader::get_unsigned(uint64_t & value, size_t octets)
{
  const uint8_t * at = take(octets, octets);
  if (at == nullptr) {
    return false;
  }
  value = 0;
  for (size_t i = 0; i < octets; ++i) {
    const size_t shift = 8 * (order_ == ByteOrder::little ? i : octets - 1 - i);
    value |= static_cast<uint64_t>(at[i]) << shift;
  }
  return true;
}

bool CdrReader::get_u8(uint8_t & value)
{
  uint64_t wide = 0;
  const bool got = get_unsigned(wide, sizeof value);
  value = static_cast<uint8_t>(wide);
  return got;
}

bool CdrReader::get_u32(uint32_t & value)
{
  uint64_t wide = 0;
  const bool got = get_unsigned(wide, sizeof value);
  value = static_cast<uint32_t>(wide);
  return got;
}

bool CdrReader::get_u64(uint64_t & value) {return get_unsigned(value, sizeof value);}

bool CdrReader::get_string(const char * & characters, size_t & length)
{
  const size_t start = position_;
  uint32_t announced = 0;
  if (!get_u32(announced)) {
    return false;
  }
  const uint8_t * at = take(1, announced);
  if (at == nullptr) {
    position_ = start;
    return false;
  }
  characters = reinterpret_cast<const char *>(at);
  length = announced > 0 && at[announced - 1] == 0 ? announced - 1 : announced;
  return true;
}

}  // namespace velmora::introspection_cdr
