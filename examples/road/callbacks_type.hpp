#ifndef VELMORA_ROAD__CALLBACKS_TYPE_HPP_
#define VELMORA_ROAD__CALLBACKS_TYPE_HPP_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fastdds/dds/topic/TopicDataType.hpp"
#include "fastdds/dds/topic/TypeSupport.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

namespace velmora_road
{

// How one side makes and frees the samples that Fast DDS asks for: C records on the
// Python side, C++ objects on the server side.
struct SampleLifecycle
{
  void * (*create)();
  void (*destroy)(void * sample);
};

// A C++ message allocated the way createData hands it out (Fast DDS takes a raw pointer).
template<typename Message>
SampleLifecycle cpp_sample_lifecycle()
{
  return SampleLifecycle{
    []() -> void * {return std::make_unique<Message>().release();},
    [](void * sample) {std::unique_ptr<Message> owned(static_cast<Message *>(sample));}};
}

// The DDS type name a ROS 2 middleware gives a message: "<namespace>::dds_::<name>_".
std::string dds_type_name(const message_type_support_callbacks_t & callbacks);

// Fast DDS data type over a CDR type support's callbacks table: the payload is the
// 4-octet CDR encapsulation followed by what the callbacks write.
class CallbacksType final : public eprosima::fastdds::dds::TopicDataType
{
public:
  static constexpr uint32_t encapsulation_size = 4;

  CallbacksType(const message_type_support_callbacks_t & callbacks, SampleLifecycle lifecycle);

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
  SampleLifecycle lifecycle_;
  bool bounded_;
};

// The octets a sample takes in a payload: the encapsulation and the message.
uint32_t payload_size(const message_type_support_callbacks_t & callbacks, const void * sample);

// The callbacks table behind a handle, reached as a middleware reaches it: by asking the
// handle's func for the type support `identifier`. Throws std::runtime_error when the
// handle has none.
const message_type_support_callbacks_t & cdr_callbacks(
  const rosidl_message_type_support_t * handle, const char * identifier);

// The Fast DDS type of one message, owned by the TypeSupport that Fast DDS registers.
eprosima::fastdds::dds::TypeSupport make_type(
  const message_type_support_callbacks_t & callbacks, SampleLifecycle lifecycle);

}  // namespace velmora_road

#endif  // VELMORA_ROAD__CALLBACKS_TYPE_HPP_
