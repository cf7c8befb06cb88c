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

// The CDR reader of the C++ messages, on octets from the wire: whatever it makes of them,
// the object's writing takes the exact size of what goes on the wire, and the written
// octets read back into an equal object that writes the same octets again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fastcdr/exceptions/Exception.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"

#include "cdr_fuzz_streams.hpp"
#include "fuzz_target.hpp"

namespace velmora_fuzz
{
namespace
{

namespace ts = velmora::srv::typesupport_fastrtps_cpp;
using velmora::srv::GetVisualTopics_Request;
using velmora::srv::GetVisualTopics_Response;

constexpr List GetVisualTopics_Response::* kLists[] = {
  &GetVisualTopics_Response::depth_image_topics,
  &GetVisualTopics_Response::rgb_image_topics,
  &GetVisualTopics_Response::camera_info_topics,
  &GetVisualTopics_Response::point_cloud_topics,
};

GetVisualTopics_Request holding(const GetVisualTopics_Request &, const Lists &)
{
  GetVisualTopics_Request request;
  request.refresh = true;
  return request;
}

GetVisualTopics_Response holding(const GetVisualTopics_Response &, const Lists & held)
{
  GetVisualTopics_Response response;
  for (size_t field = 0; field < held.size(); ++field) {
    response.*kLists[field] = held[field];
  }
  return response;
}

// What the wire carries of a message: a string goes up to its first NUL.
GetVisualTopics_Request on_the_wire(const GetVisualTopics_Request & request)
{
  return request;
}

GetVisualTopics_Response on_the_wire(GetVisualTopics_Response response)
{
  for (auto list : kLists) {
    for (std::string & text : response.*list) {
      text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    }
  }
  return response;
}

// Whether the reader accepted the octets; stream errors count as a refusal.
template<typename Message>
bool read(Cdr & cdr, Message & message)
{
  try {
    return ts::cdr_deserialize(cdr, message);
  } catch (const eprosima::fastcdr::exception::Exception &) {
    return false;
  }
}

template<typename Message>
Octets write(const Choice & choice, const Message & message)
{
  const size_t exact = ts::get_serialized_size(on_the_wire(message), choice.start);
  WriteStream out(choice, exact);
  require(ts::cdr_serialize(message, out.cdr()), "an object the reader left is writable");
  Octets octets = out.written();
  require(octets.size() == exact, "the written length is the exact size of the wire content");
  refused_one_octet_short(
    choice, exact, [&](Cdr & cdr) {return ts::cdr_serialize(message, cdr);});
  return octets;
}

template<typename Message>
struct Exercise
{
  static void run(const Choice & choice, const Octets & octets)
  {
    Message first = holding(Message(), held_lists(choice.held));
    ReadStream in(choice, octets);
    const bool accepted = read(in.cdr(), first);
    const Octets written = write(choice, first);
    if (!accepted) {
      return;
    }
    Message second = holding(Message(), held_lists(choice.held + 1));
    ReadStream again(choice, written);
    require(read(again.cdr(), second), "written octets read back");
    require(second == on_the_wire(first), "the round trip keeps what the wire carries");
    require(write(choice, second) == written, "the second round trip is identical");
  }
};

}  // namespace
}  // namespace velmora_fuzz

// libFuzzer's entry point, called by the fuzzer or by the replay driver.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size);

int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  using velmora::srv::GetVisualTopics_Request;
  using velmora::srv::GetVisualTopics_Response;
  using velmora_fuzz::Exercise;
  return velmora_fuzz::run_one<Exercise, GetVisualTopics_Request, GetVisualTopics_Response>(
    data, size);
}
