// The CDR size rules of GetVisualTopics and the request's one-octet read, shared by the
// serializer over the C records and the one over the C++ classes: both must agree octet
// for octet. Private to the two libraries, not installed.
#ifndef VELMORA__SRV__GET_VISUAL_TOPICS__CDR_LAYOUT_HPP_
#define VELMORA__SRV__GET_VISUAL_TOPICS__CDR_LAYOUT_HPP_

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fastcdr/Cdr.h"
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

// Where a list of the strings [first, last) written at `offset` ends; `characters(element)`
// is an element's stored character count, the terminating NUL not included.
template<typename Iterator, typename Characters>
size_t string_list_end(size_t offset, Iterator first, Iterator last, Characters characters)
{
  offset = count_end(offset);
  for (; first != last; ++first) {
    offset = count_end(offset) + characters(*first) + 1;
  }
  return offset;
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
  for (size_t list = 0; list < kResponseLists; ++list) {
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
template<size_t (* MaxSize)(bool &, bool &, size_t)>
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

// Read as an octet: Fast-CDR's boolean read refuses values other than 0 and 1.
inline bool read_flag(Cdr & cdr)
{
  uint8_t octet = 0;
  cdr >> octet;
  return octet != 0;
}

}  // namespace velmora::srv::cdr_layout

// The callbacks table of `Message`, whose callbacks are named _<Message>__<callback>.
#define VELMORA_CDR_CALLBACKS_TABLE(Message) \
  { \
    "velmora::srv", \
    #Message, \
    _ ## Message ## __cdr_serialize, \
    _ ## Message ## __cdr_deserialize, \
    _ ## Message ## __get_serialized_size, \
    _ ## Message ## __max_serialized_size, \
  }

#endif  // VELMORA__SRV__GET_VISUAL_TOPICS__CDR_LAYOUT_HPP_
