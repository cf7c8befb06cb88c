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

#ifndef MIDDLEWARE__FASTDDS__CALLBACKS_TYPE_HPP_
#define MIDDLEWARE__FASTDDS__CALLBACKS_TYPE_HPP_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastdds/dds/topic/TopicDataType.hpp"
#include "fastdds/dds/topic/TypeSupport.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace velmora_fastdds
{

// What Fast DDS writes from and reads into: a message (a C record or a C++ object) with
// the callbacks for its kind, the type's own when null; or, where there is no message,
// the payload's octets as they travel (encapsulation included), so that a reader can look
// at a sample's identity before it reads it into a caller's message. The C and the C++
// side of one type may so share a participant, which registers a type name once. A message
// is written in the sample's byte order, this machine's unless a peer of the other is played.
struct Sample
{
  void * message = nullptr;
  const message_type_support_callbacks_t * callbacks = nullptr;
  std::vector<uint8_t> octets;
  eprosima::fastcdr::Cdr::Endianness endianness = eprosima::fastcdr::Cdr::DEFAULT_ENDIAN;
};

// The DDS type name a ROS 2 middleware gives a message: "<namespace>::dds_::<name>_".
std::string dds_type_name(const message_type_support_callbacks_t & callbacks);

// Fast DDS data type over a CDR type support's callbacks table: the payload is the
// 4-octet CDR encapsulation followed by what the callbacks write.
class CallbacksType final : public eprosima::fastdds::dds::TopicDataType
{
public:
  static constexpr uint32_t encapsulation_size = 4;

  explicit CallbacksType(const message_type_support_callbacks_t & callbacks);

  bool serialize(void * data, eprosima::fastrtps::rtps::SerializedPayload_t * payload) override;
  bool deserialize(eprosima::fastrtps::rtps::SerializedPayload_t * payload, void * data) override;
  std::function<uint32_t()> getSerializedSizeProvider(void * data) override;
  void * createData() override;
  void deleteData(void * data) override;
  bool getKey(
    void * data, eprosima::fastrtps::rtps::InstanceHandle_t * handle, bool force_md5) override;
  bool is_bounded() const override;

private:
  const message_type_support_callbacks_t & callbacks_;
  bool bounded_;
};

// The octets a message takes in a payload: the encapsulation and the message.
uint32_t payload_size(const message_type_support_callbacks_t & callbacks, const void * message);

// Reads a whole payload (encapsulation first) into `message`. False, never an exception,
// for anything but plain CDR in either byte order, for too few octets, or when the
// callbacks refuse.
bool read_payload(
  const message_type_support_callbacks_t & callbacks, const uint8_t * octets, size_t length,
  void * message);

// The callbacks table behind a handle, reached as a middleware reaches it: by asking the
// handle's func for the C and then the C++ CDR type support; null when it has neither.
const message_type_support_callbacks_t * cdr_callbacks(
  const rosidl_message_type_support_t * handle);

// The Fast DDS type of one message, owned by the TypeSupport that Fast DDS registers.
eprosima::fastdds::dds::TypeSupport make_type(const message_type_support_callbacks_t & callbacks);

}  // namespace velmora_fastdds

#endif  // MIDDLEWARE__FASTDDS__CALLBACKS_TYPE_HPP_
