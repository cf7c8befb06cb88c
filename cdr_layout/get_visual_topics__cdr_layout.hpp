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

// The CDR size rules of GetVisualTopics and the request's one-octet read, shared by the
// serializer over the C records and the one over the C++ classes: both must agree octet
// for octet. Private to the two libraries, not installed.
#ifndef CDR_LAYOUT__GET_VISUAL_TOPICS__CDR_LAYOUT_HPP_
#define CDR_LAYOUT__GET_VISUAL_TOPICS__CDR_LAYOUT_HPP_

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>

#include "fastcdr/Cdr.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace velmora::srv::cdr_layout
{

using eprosima::fastcdr::Cdr;

constexpr size_t kCountOctets = sizeof(uint32_t);
constexpr size_t kResponseLists = 4;

// Where a count (or a string's length field) written at `offset` ends.
inline size_t count_end(size_t offset)
{
  return offset + Cdr::alignment(offset, kCountOctets) + kCountOctets;
}

// Octets from one string's length field, at a 4-aligned offset, to the next one: the length,
// the characters, the NUL and the padding after them. Independent of where the string lies,
// so a list's size is a sum rather than a chain of alignment steps.
inline size_t string_stride(size_t characters)
{
  const size_t end = kCountOctets + characters + 1;
  // end + Cdr::alignment(end, 4), in the two operations the compiler does not find itself.
  return (end + kCountOctets - 1) & ~(kCountOctets - 1);
}

// Octets that the strings [first, last) take from a 4-aligned offset, which is where a list's
// count leaves its first element; `characters(element)` is an element's stored character
// count, the terminating NUL not included. Nothing follows the last NUL.
template<typename Iterator, typename Characters>
size_t strings_octets(Iterator first, Iterator last, Characters characters)
{
  if (first == last) {
    return 0;
  }
  // Two sums, two strings a step: the loop does little more than load the sizes.
  const size_t count = static_cast<size_t>(last - first);
  size_t even = 0;
  size_t odd = 0;
  size_t i = 0;
  for (; i + 2 <= count; i += 2) {
    even += string_stride(characters(first[i]));
    odd += string_stride(characters(first[i + 1]));
  }
  if (i < count) {
    even += string_stride(characters(first[i]));
  }
  const size_t octets = even + odd;
  const size_t last_end = kCountOctets + characters(*std::prev(last)) + 1;
  return octets - Cdr::alignment(last_end, kCountOctets);
}

// Where a list of the strings [first, last) written at `offset` ends.
template<typename Iterator, typename Characters>
size_t string_list_end(size_t offset, Iterator first, Iterator last, Characters characters)
{
  return count_end(offset) + strings_octets(first, last, characters);
}

// Copies `text` up to its first NUL, and the NUL, to `to`; returns the characters copied.
// text[stored] is a NUL, so nothing past it is read; a NUL before it (which the wire ends
// the string at) is found before anything after it is written. Up to kLongText octets,
// sixteen at a time without a library call: topic names are short, and a call costs as much
// as their copy; longer texts go to the C library's wider loops.
inline size_t copy_to_first_nul(char * to, const char * text, size_t stored)
{
  constexpr size_t kLongText = 256;
  if (stored >= kLongText) {
    const void * nul = std::memchr(text, '\0', stored);
    const size_t characters = nul == nullptr ? stored : static_cast<size_t>(
      static_cast<const char *>(nul) - text);
    std::memcpy(to, text, characters + 1);
    return characters;
  }
  constexpr size_t kChunk = sizeof(__m128i);
  const __m128i zero = _mm_setzero_si128();
  size_t at = 0;
  for (; at + kChunk <= stored; at += kChunk) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + at));
    const unsigned nul = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, zero)));
    if (nul != 0) {
      const size_t characters = at + static_cast<size_t>(__builtin_ctz(nul));
      std::memcpy(to + at, text + at, characters - at + 1);
      return characters;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to + at), chunk);
  }
  constexpr size_t kHalf = kChunk / 2;
  if (stored + 1 < kHalf) {
    for (; text[at] != '\0'; ++at) {
      to[at] = text[at];
    }
    to[at] = '\0';
    return at;
  }
  if (stored + 1 < kChunk) {
    // Two overlapping halves, the first eight octets and the last eight ending with the NUL:
    // no loop whose length the branch predictor would have to guess.
    const size_t tail = stored + 1 - kHalf;
    const __m128i head_half = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(text));
    const __m128i tail_half = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(text + tail));
    const unsigned nul = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_unpacklo_epi64(head_half, tail_half), zero)));
    // The head's octets are all checked first, so a NUL in the tail's lies past them.
    const size_t characters = (nul & 0xffu) != 0 ? static_cast<size_t>(__builtin_ctz(nul)) :
      tail + static_cast<size_t>(__builtin_ctz(nul >> kHalf));
    if (characters != stored) {
      std::memcpy(to, text, characters + 1);
      return characters;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i *>(to), head_half);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(to + tail), tail_half);
    return stored;
  }
  // The last sixteen octets, ending with the NUL at `stored`; those before `at` are checked.
  const size_t window = stored + 1 - kChunk;
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + window));
  const unsigned nul = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, zero))) >>
    (at - window);
  const size_t characters = at + static_cast<size_t>(__builtin_ctz(nul));
  if (characters != stored) {
    std::memcpy(to + at, text + at, characters - at + 1);
    return characters;
  }
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to + window), chunk);
  return stored;
}

// How a list's elements went into the stream, after its count.
enum class InPlace
{
  kWritten,   // all of them; the stream stands after the last NUL
  kNoRoom,    // none: a fixed buffer lacks the room; the stream stands after the count
  kRefused,   // text(element) refused one; the stream stands after the elements before it
};

// Puts the stream `octets` past the count, as its own string writes would have left it:
// the last octet goes through the stream so that it knows a one-octet item came last and
// aligns the next count (after raw writes it would still believe the count came last).
inline void advance_past_strings(Cdr & cdr, size_t octets)
{
  if (octets > 0) {
    cdr.jump(octets - 1);
    cdr << '\0';
  }
}

// Writes the strings [first, last) of a list whose count the stream has just written, in
// one pass straight into the stream's buffer, with the octets the stream's own string writes
// give. `characters(element)` is the stored character count, an upper bound of what goes on
// the wire; `text(element)` is its NUL-terminated text, or null to refuse it. Room for the
// bound is made once (a growable buffer grows once); a fixed buffer without it is left
// untouched for the caller's element-by-element path. Padding octets stay as they were.
template<typename Iterator, typename Characters, typename Text>
InPlace write_strings_in_place(
  Cdr & cdr, Iterator first, Iterator last, Characters characters, Text text)
{
  const size_t bound = strings_octets(first, last, characters);
  if (bound == 0) {
    return InPlace::kWritten;
  }
  // Past 32-bit lengths the stream's own writes would narrow them: leave those to it.
  if (bound > std::numeric_limits<uint32_t>::max()) {
    return InPlace::kNoRoom;
  }
  Cdr::state after_count(cdr);
  const bool room = cdr.jump(bound);
  cdr.setState(after_count);
  if (!room) {
    return InPlace::kNoRoom;
  }
  // The count ended 4-aligned: element offsets from here align as they do from the origin.
  char * const base = cdr.getCurrentPosition();
  const bool swap = cdr.endianness() != Cdr::DEFAULT_ENDIAN;
  size_t at = 0;
  for (; first != last; ++first) {
    const char * const chars = text(*first);
    if (chars == nullptr) {
      advance_past_strings(cdr, at);
      return InPlace::kRefused;
    }
    at += Cdr::alignment(at, kCountOctets);
    const size_t with_nul =
      copy_to_first_nul(base + at + kCountOctets, chars, characters(*first)) + 1;
    uint32_t length = static_cast<uint32_t>(with_nul);
    if (swap) {
      length = __builtin_bswap32(length);
    }
    std::memcpy(base + at, &length, sizeof length);
    at += kCountOctets + with_nul;
  }
  advance_past_strings(cdr, at);
  return InPlace::kWritten;
}

// The request is one boolean octet wherever it starts.
inline size_t request_size(size_t current_alignment)
{
  return Cdr::alignment(current_alignment, 1) + 1;
}

// `refresh_offset`: where the in-memory message keeps `refresh`; plain when the message
// is its own wire form.
inline size_t request_max_size(bool & full_bounded, bool & is_plain, size_t refresh_offset)
{
  const size_t refresh_octets = 1;
  const size_t size = refresh_octets;
  full_bounded = true;
  is_plain = refresh_offset + refresh_octets == size;
  return size;
}

// Unbounded lists: only their counts have a size known in advance.
inline size_t response_max_size(bool & full_bounded, bool & is_plain, size_t current_alignment)
{
  size_t offset = current_alignment;
  full_bounded = true;
  is_plain = true;
  for (size_t field = 0; field < kResponseLists; ++field) {
    full_bounded = false;
    is_plain = false;
    offset = count_end(offset);
  }
  return offset - current_alignment;
}

inline char classify(bool full_bounded, bool is_plain)
{
  if (is_plain) {
    return ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE;
  }
  return full_bounded ? ROSIDL_TYPESUPPORT_FASTRTPS_BOUNDED_TYPE :
         ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
}

// What a table's max_serialized_size callback does: the maximum from offset 0, with the
// classification stored in `bounds_info`.
template<size_t(*MaxSize)(bool &, bool &, size_t)>
size_t classified_max_size(char & bounds_info)
{
  bool full_bounded = false;
  bool is_plain = false;
  const size_t size = MaxSize(full_bounded, is_plain, 0);
  bounds_info = classify(full_bounded, is_plain);
  return size;
}

// The stored octet of a message's bool, which may hold any value (construction that skips
// initialisation, reused storage): loading it as a C++ bool would be undefined.
inline bool stored_flag(const bool & flag)
{
  unsigned char octet = 0;
  std::memcpy(&octet, &flag, sizeof octet);
  return octet != 0;
}

// Whether `octets` more octets lie in the stream; its position stays where it was. A trial
// jump would grow a growable buffer instead of failing; reads check against the buffer's
// end and never grow it, so the octets are read, in chunks, and given back.
inline bool stream_holds(Cdr & cdr, size_t octets)
{
  Cdr::state before(cdr);
  char chunk[4096];
  bool holds = true;
  try {
    for (size_t left = octets; left > 0; ) {
      const size_t step = std::min(left, sizeof chunk);
      cdr.deserializeArray(chunk, step);
      left -= step;
    }
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    holds = false;
  }
  cdr.setState(before);
  return holds;
}

// Read as an octet: Fast-CDR's boolean read refuses values other than 0 and 1.
inline bool read_flag(Cdr & cdr)
{
  uint8_t octet = 0;
  cdr >> octet;
  return octet != 0;
}

}  // namespace velmora::srv::cdr_layout

#endif  // CDR_LAYOUT__GET_VISUAL_TOPICS__CDR_LAYOUT_HPP_
