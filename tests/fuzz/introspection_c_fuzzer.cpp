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

// The C introspection as generic code drives it: random sequences of size, get_const, get,
// fetch, assign and resize through the response's member table, with init and fini through
// its members record, kept beside a model of what each list must hold. Ownership follows
// the accessors' contract: a fetched string is only looked at, an assigned one is handed
// over after the element's own buffer was released.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/get_visual_topics.h"

#include "fuzz_target.hpp"

namespace
{

using Members = rosidl_typesupport_introspection_c__MessageMembers;
using Member = rosidl_typesupport_introspection_c__MessageMember;
using String = rosidl_runtime_c__String;
using Model = std::array<std::vector<std::string>, 4>;

[[noreturn]] void broken(const char * property)
{
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

void require(bool holds, const char * property)
{
  if (!holds) {
    broken(property);
  }
}

const Members & members_of(const rosidl_message_type_support_t * handle)
{
  return *static_cast<const Members *>(handle->data);
}

// The input, consumed front to back; an exhausted input reads as zeros.
class Input
{
public:
  Input(const uint8_t * data, size_t size)
  : data_(data), left_(size) {}

  bool empty() const {return left_ == 0;}

  uint8_t octet()
  {
    if (left_ == 0) {
      return 0;
    }
    --left_;
    return *data_++;
  }

  // Up to 31 octets, NULs and invalid UTF-8 included.
  std::string text()
  {
    std::string result(octet() % 32, '\0');
    for (char & c : result) {
      c = static_cast<char>(octet());
    }
    return result;
  }

private:
  const uint8_t * data_;
  size_t left_;
};

bool holds(const String & element, const std::string & expected)
{
  return element.data != nullptr && element.size == expected.size() &&
         element.capacity > element.size && element.data[element.size] == '\0' &&
         std::memcmp(element.data, expected.data(), expected.size()) == 0;
}

class Driver
{
public:
  Driver()
  : members_(members_of(
        rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response())),  // NOLINT(whitespace/line_length): a ROS 2 name
    memory_(members_.size_of_, static_cast<char>(0xAA))
  {
    require(members_.member_count_ == 4, "four members");
    members_.init_function(memory_.data(), ROSIDL_RUNTIME_C_MSG_INIT_ALL);
  }

  Driver(const Driver &) = delete;
  Driver & operator=(const Driver &) = delete;

  ~Driver() {members_.fini_function(memory_.data());}

  void step(Input & input)
  {
    const uint8_t op = input.octet();
    const size_t field = (op >> 3) & 3;
    const Member & member = members_.members_[field];
    void * list = memory_.data() + member.offset_;
    std::vector<std::string> & model = model_[field];
    require(member.size_function(list) == model.size(), "size follows the model");
    switch (op & 7) {
      case 0: {
          require(member.resize_function(list, input.octet() % 17), "resize succeeds");
          model.assign(member.size_function(list), std::string());
          break;
        }
      case 1: {
          // fini then init through the members record: every list empty again.
          members_.fini_function(memory_.data());
          const auto mode =
            static_cast<rosidl_runtime_c__message_initialization>(input.octet() % 4);
          members_.init_function(memory_.data(), mode);
          model_ = Model();
          break;
        }
      case 2:
        if (!model.empty()) {
          const size_t index = input.octet() % model.size();
          const auto * element =
            static_cast<const String *>(member.get_const_function(list, index));
          require(holds(*element, model[index]), "get_const sees the element");
        }
        break;
      case 3:
        if (!model.empty()) {
          const size_t index = input.octet() % model.size();
          String fetched;
          member.fetch_function(list, index, &fetched);
          const auto * element =
            static_cast<const String *>(member.get_const_function(list, index));
          require(fetched.data == element->data, "fetch shares the element's buffer");
          require(holds(fetched, model[index]), "fetch sees the element");
        }
        break;
      case 4:
        if (!model.empty()) {
          // The element's old buffer is the caller's to release before assign takes a new one.
          const size_t index = input.octet() % model.size();
          const std::string text = input.text();
          rosidl_runtime_c__String__fini(static_cast<String *>(member.get_function(list, index)));
          String handed;
          require(rosidl_runtime_c__String__init(&handed), "a string initialises");
          require(rosidl_runtime_c__String__assignn(&handed, text.data(), text.size()), "assignn");
          member.assign_function(list, index, &handed);
          model[index] = text;
        }
        break;
      case 5:
        if (!model.empty()) {
          const size_t index = input.octet() % model.size();
          const std::string text = input.text();
          auto * element = static_cast<String *>(member.get_function(list, index));
          require(rosidl_runtime_c__String__assignn(element, text.data(), text.size()), "in place");
          model[index] = text;
        }
        break;
      case 6:
        copies_hold();
        break;
      default:
        check_all();
        break;
    }
  }

  // The record functions agree with the model: a copy into a record that held other
  // strings is equal, and a copy onto itself keeps the content.
  void copies_hold()
  {
    auto & record = *reinterpret_cast<velmora__srv__GetVisualTopics_Response *>(memory_.data());
    velmora__srv__GetVisualTopics_Response * other =
      velmora__srv__GetVisualTopics_Response__create();
    require(other != nullptr, "a response is created");
    require(rosidl_runtime_c__String__Sequence__init(&other->rgb_image_topics, 2), "strings made");
    require(velmora__srv__GetVisualTopics_Response__copy(&record, other), "copy succeeds");
    require(velmora__srv__GetVisualTopics_Response__are_equal(&record, other), "the copy is equal");
    velmora__srv__GetVisualTopics_Response__destroy(other);
    require(velmora__srv__GetVisualTopics_Response__copy(&record, &record), "a copy onto itself");
    check_all();
  }

  void check_all()
  {
    for (size_t field = 0; field < model_.size(); ++field) {
      const Member & member = members_.members_[field];
      const void * list = memory_.data() + member.offset_;
      require(member.size_function(list) == model_[field].size(), "every size follows the model");
      for (size_t i = 0; i < model_[field].size(); ++i) {
        const auto * element = static_cast<const String *>(member.get_const_function(list, i));
        require(holds(*element, model_[field][i]), "every element follows the model");
      }
    }
  }

private:
  const Members & members_;
  std::vector<char> memory_;
  Model model_;
};

// The request's init, in any mode, keeps the byte its memory held.
void request_init_keeps(uint8_t octet)
{
  const Members & members = members_of(
    rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request());  // NOLINT(whitespace/line_length): a ROS 2 name
  std::vector<uint8_t> memory(members.size_of_, octet);
  members.init_function(
    memory.data(),
    static_cast<rosidl_runtime_c__message_initialization>(octet % 4));
  require(memory[members.members_[0].offset_] == octet, "request init writes nothing");
  members.fini_function(memory.data());
}

}  // namespace

// libFuzzer's entry point, called by the fuzzer or by the replay driver.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size);

int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  Input input(data, size);
  request_init_keeps(input.octet());
  Driver driver;
  while (!input.empty()) {
    driver.step(input);
  }
  driver.check_all();
  return 0;
}
