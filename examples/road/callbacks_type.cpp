#include "callbacks_type.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"

namespace velmora_road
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

}  // namespace

std::string dds_type_name(const message_type_support_callbacks_t & callbacks)
{
  return std::string(callbacks.message_namespace_) + "::dds_::" + callbacks.message_name_ + "_";
}

CallbacksType::CallbacksType(
  const message_type_support_callbacks_t & callbacks, SampleLifecycle lifecycle)
: callbacks_(callbacks), lifecycle_(lifecycle)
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
  return without_exceptions([&]() {
      FastBuffer buffer(reinterpret_cast<char *>(payload->data), payload->max_size);
      Cdr cdr(buffer, Cdr::DEFAULT_ENDIAN, Cdr::DDS_CDR);
      cdr.serialize_encapsulation();
      const bool ok = callbacks_.cdr_serialize(data, cdr);
      payload->length = static_cast<uint32_t>(cdr.getSerializedDataLength());
      payload->encapsulation = cdr.endianness() == Cdr::BIG_ENDIANNESS ? CDR_BE : CDR_LE;
      return ok;
    });
}

bool CallbacksType::deserialize(SerializedPayload_t * payload, void * data)
{
  return without_exceptions([&]() {
      FastBuffer buffer(reinterpret_cast<char *>(payload->data), payload->length);
      Cdr cdr(buffer, Cdr::DEFAULT_ENDIAN, Cdr::DDS_CDR);
      cdr.read_encapsulation();
      // A parameter list would be read as plain fields.
      return cdr.getDDSCdrPlFlag() != Cdr::DDS_CDR_WITH_PL && callbacks_.cdr_deserialize(cdr, data);
    });
}

std::function<uint32_t()> CallbacksType::getSerializedSizeProvider(void * data)
{
  return [this, data]() {return payload_size(callbacks_, data);};
}

void * CallbacksType::createData()
{
  return lifecycle_.create();
}

void CallbacksType::deleteData(void * data)
{
  lifecycle_.destroy(data);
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

uint32_t payload_size(const message_type_support_callbacks_t & callbacks, const void * sample)
{
  return CallbacksType::encapsulation_size + callbacks.get_serialized_size(sample);
}

const message_type_support_callbacks_t & cdr_callbacks(
  const rosidl_message_type_support_t * handle, const char * identifier)
{
  const rosidl_message_type_support_t * cdr =
    handle == nullptr ? nullptr : handle->func(handle, identifier);
  if (cdr == nullptr || cdr->data == nullptr) {
    throw std::runtime_error(std::string("no ") + identifier + " type support behind the handle");
  }
  return *static_cast<const message_type_support_callbacks_t *>(cdr->data);
}

// TypeSupport only adopts a raw pointer.
eprosima::fastdds::dds::TypeSupport make_type(
  const message_type_support_callbacks_t & callbacks, SampleLifecycle lifecycle)
{
  return eprosima::fastdds::dds::TypeSupport(
    std::make_unique<CallbacksType>(callbacks, lifecycle).release());
}

}  // namespace velmora_road
