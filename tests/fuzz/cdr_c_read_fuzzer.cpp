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

// The CDR reader of the C records, on octets from the wire: whatever it makes of them,
// the record stays valid, its writing takes exactly the exact size, and the written
// octets read back into an equal record that writes the same octets again.

#include <cstddef>
#include <cstdint>

#include "fastcdr/exceptions/Exception.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/get_visual_topics.h"

#include "cdr_fuzz_streams.hpp"
#include "fuzz_target.hpp"

namespace velmora_fuzz
{
namespace
{

using Request = velmora__srv__GetVisualTopics_Request;
using Response = velmora__srv__GetVisualTopics_Response;

const message_type_support_callbacks_t & callbacks(const rosidl_message_type_support_t * handle)
{
  return *static_cast<const message_type_support_callbacks_t *>(handle->data);
}

struct RequestSide
{
  using Record = Request;

  static const message_type_support_callbacks_t & table()
  {
    return callbacks(
      rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request());  // NOLINT(whitespace/line_length): a ROS 2 name
  }

  static size_t exact_size(const Record & record, size_t start)
  {
    return get_serialized_size_velmora__srv__GetVisualTopics_Request(&record, start);
  }

  static void init(Record & record, const Lists &) {record.refresh = true;}
  static void fini(Record & record) {velmora__srv__GetVisualTopics_Request__fini(&record);}

  static bool equal(const Record & left, const Record & right)
  {
    return velmora__srv__GetVisualTopics_Request__are_equal(&left, &right);
  }
};

struct ResponseSide
{
  using Record = Response;

  static const message_type_support_callbacks_t & table()
  {
    return callbacks(
      rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
  }

  static size_t exact_size(const Record & record, size_t start)
  {
    return get_serialized_size_velmora__srv__GetVisualTopics_Response(&record, start);
  }

  static void init(Record & record, const Lists & held)
  {
    require(velmora__srv__GetVisualTopics_Response__init(&record), "a response initialises");
    rosidl_runtime_c__String__Sequence * lists[] = {
      & record.depth_image_topics, & record.rgb_image_topics,
      & record.camera_info_topics, & record.point_cloud_topics};
    for (size_t field = 0; field < held.size(); ++field) {
      rosidl_runtime_c__String__Sequence__fini(lists[field]);
      require(
        rosidl_runtime_c__String__Sequence__init(lists[field], held[field].size()),
        "held strings are made");
      for (size_t i = 0; i < held[field].size(); ++i) {
        require(
          rosidl_runtime_c__String__assign(&lists[field]->data[i], held[field][i].c_str()),
          "a held string is stored");
      }
    }
  }

  static void fini(Record & record) {velmora__srv__GetVisualTopics_Response__fini(&record);}

  static bool equal(const Record & left, const Record & right)
  {
    return velmora__srv__GetVisualTopics_Response__are_equal(&left, &right);
  }
};

// A record of the side's message that is finalised however the run ends.
template<typename Side>
class Held
{
public:
  explicit Held(const Lists & held) {Side::init(record, held);}
  Held(const Held &) = delete;
  Held & operator=(const Held &) = delete;
  ~Held() {Side::fini(record);}

  typename Side::Record record;
};

// Whether the reader accepted the octets; stream errors count as a refusal.
template<typename Side>
bool read(Cdr & cdr, typename Side::Record & record)
{
  try {
    return Side::table().cdr_deserialize(cdr, &record);
  } catch (const eprosima::fastcdr::exception::Exception &) {
    return false;
  }
}

template<typename Side>
Octets write(const Choice & choice, const typename Side::Record & record)
{
  const size_t exact = Side::exact_size(record, choice.start);
  WriteStream out(choice, exact);
  require(Side::table().cdr_serialize(&record, out.cdr()), "a record the reader left is writable");
  Octets octets = out.written();
  require(octets.size() == exact, "the written length is the exact size");
  refused_one_octet_short(
    choice, exact, [&](Cdr & cdr) {return Side::table().cdr_serialize(&record, cdr);});
  return octets;
}

template<typename Side>
struct Exercise
{
  static void run(const Choice & choice, const Octets & octets)
  {
    Held<Side> first(held_lists(choice.held));
    ReadStream in(choice, octets);
    const bool accepted = read<Side>(in.cdr(), first.record);
    // Accepted or not, the record is whole: every string it holds can go on the wire.
    const Octets written = write<Side>(choice, first.record);
    if (!accepted) {
      return;
    }
    Held<Side> second(held_lists(choice.held + 1));
    ReadStream again(choice, written);
    require(read<Side>(again.cdr(), second.record), "written octets read back");
    require(Side::equal(first.record, second.record), "the round trip keeps the content");
    require(write<Side>(choice, second.record) == written, "the second round trip is identical");
  }
};

}  // namespace
}  // namespace velmora_fuzz

// libFuzzer's entry point, called by the fuzzer or by the replay driver.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size);

int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  using velmora_fuzz::Exercise;
  using velmora_fuzz::RequestSide;
  using velmora_fuzz::ResponseSide;
  return velmora_fuzz::run_one<Exercise, RequestSide, ResponseSide>(data, size);
}
