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

#include "callbacks_type.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"

namespace velmora_fastdds
{

using eprosima::fastcdr::Cdr;
using eprosima::fastcdr::FastBuffer;
using eprosima::fastrtps::rtps::InstanceHandle_t;
using eprosima::fastrtps::rtps::SerializedPayload_t;

namespace
{

// Fast DDS sizes its payload pools from m_typeSize, rounded to the RTPS 4-octet grain.
uint32_t payload_bound(size_t max_message_size)
{
  const size_t limit = std::numeric_limits<uint32_t>::max() - 3 - CallbacksType::encapsulation_size;
  const size_t bound = std::min(max_message_size, limit) + CallbacksType::encapsulation_size;
  return static_cast<uint32_t>((bound + 3) & ~size_t{3});
}

// Exceptions must not reach Fast DDS: a stream that runs out of room or octets, or a
// C++ container that cannot grow, is a failed sample.
template<typename Step>
bool without_exceptions(Step && step)
{
  try {
    return step();
  } catch (const std::exception &) {
    return false;
  }
}

Sample & sample_of(void * data)
{
  return *static_cast<Sample *>(data);
}

const message_type_support_callbacks_t & callbacks_of(
  const Sample & sample, const message_type_support_callbacks_t & own)
{
  return sample.callbacks != nullptr ? *sample.callbacks : own;
}

}  // namespace

std::string dds_type_name(const message_type_support_callbacks_t & callbacks)
{
  return std::string(callbacks.message_namespace_) + "::dds_::" + callbacks.message_name_ + "_";
}

CallbacksType::CallbacksType(const message_type_support_callbacks_t & callbacks)
: callbacks_(callbacks)
{
  char bounds_info = ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
  const size_t max_size = callbacks_.max_serialized_size(bounds_info);
  // An unbounded type gets its minimum as the initial payload size; the writer's and
  // reader's pools grow (PREALLOCATED_WITH_REALLOC) when a larger sample comes.
  bounded_ = bounds_info != ROSIDL_TYPESUPPORT_FASTRTPS_UNBOUNDED_TYPE;
  m_typeSize = payload_bound(max_size);
  m_isGetKeyDefined = false;
  setName(dds_type_name(callbacks_).c_str());
}

bool CallbacksType::serialize(void * data, SerializedPayload_t * payload)
{
  const Sample & sample = sample_of(data);
  if (sample.message == nullptr) {
    if (sample.octets.size() > payload->max_size) {
      return false;
    }
    std::copy(sample.octets.begin(), sample.octets.end(), payload->data);
    payload->length = static_cast<uint32_t>(sample.octets.size());
    payload->encapsulation = sample.octets.size() > 1 && sample.octets[1] == 0x00 ? CDR_BE : CDR_LE;
    return true;
  }
  return without_exceptions(
    [&]() {
      FastBuffer buffer(reinterpret_cast<char *>(payload->data), payload->max_size);
      Cdr cdr(buffer, sample.endianness, Cdr::DDS_CDR);
      cdr.serialize_encapsulation();
      const bool ok = callbacks_of(sample, callbacks_).cdr_serialize(sample.message, cdr);
      payload->length = static_cast<uint32_t>(cdr.getSerializedDataLength());
      payload->encapsulation = cdr.endianness() == Cdr::BIG_ENDIANNESS ? CDR_BE : CDR_LE;
      return ok;
    });
}

bool CallbacksType::deserialize(SerializedPayload_t * payload, void * data)
{
  Sample & sample = sample_of(data);
  if (sample.message == nullptr) {
    return without_exceptions(
      [&]() {
        sample.octets.assign(payload->data, payload->data + payload->length);
        return true;
      });
  }
  return read_payload(
    callbacks_of(sample, callbacks_), payload->data, payload->length, sample.message);
}

std::function<uint32_t()> CallbacksType::getSerializedSizeProvider(void * data)
{
  const Sample & sample = sample_of(data);
  if (sample.message == nullptr) {
    const auto size = static_cast<uint32_t>(sample.octets.size());
    return [size]() {return size;};
  }
  return [&callbacks = callbacks_of(sample, callbacks_), message = sample.message]() {
           return payload_size(callbacks, message);
         };
}

// Samples that Fast DDS makes for itself carry octets only.
void * CallbacksType::createData()
{
  return std::make_unique<Sample>().release();
}

void CallbacksType::deleteData(void * data)
{
  std::unique_ptr<Sample> owned(static_cast<Sample *>(data));
}

// Service messages carry no key.
bool CallbacksType::getKey(void *, InstanceHandle_t *, bool)
{
  return false;
}

bool CallbacksType::is_bounded() const
{
  return bounded_;
}

uint32_t payload_size(const message_type_support_callbacks_t & callbacks, const void * message)
{
  return CallbacksType::encapsulation_size + callbacks.get_serialized_size(message);
}

bool read_payload(
  const message_type_support_callbacks_t & callbacks, const uint8_t * octets, size_t length,
  void * message)
{
  return without_exceptions(
    [&]() {
      // FastBuffer does not write through a buffer it is given to read.
      FastBuffer buffer(reinterpret_cast<char *>(const_cast<uint8_t *>(octets)), length);
      Cdr cdr(buffer, Cdr::DEFAULT_ENDIAN, Cdr::DDS_CDR);
      cdr.read_encapsulation();
      // A parameter list would be read as plain fields.
      return cdr.getDDSCdrPlFlag() != Cdr::DDS_CDR_WITH_PL && callbacks.cdr_deserialize(
        cdr,
        message);
    });
}

const message_type_support_callbacks_t * cdr_callbacks(const rosidl_message_type_support_t * handle)
{
  const rosidl_message_type_support_t * cdr = nullptr;
  if (handle != nullptr) {
    cdr = handle->func(handle, rosidl_typesupport_fastrtps_c__identifier);
    if (cdr == nullptr) {
      cdr = handle->func(handle, rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
    }
  }
  return cdr ==
         nullptr ? nullptr : static_cast<const message_type_support_callbacks_t *>(cdr->data);
}

// TypeSupport only adopts a raw pointer.
eprosima::fastdds::dds::TypeSupport make_type(const message_type_support_callbacks_t & callbacks)
{
  return eprosima::fastdds::dds::TypeSupport(std::make_unique<CallbacksType>(callbacks).release());
}

}  // namespace velmora_fastdds
