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

#ifndef TESTS__INTROSPECTION__WALKER_HPP_
#define TESTS__INTROSPECTION__WALKER_HPP_

// Fills messages from field contents and reads them back by walking their tables, the
// way a generic tool does: it knows a handle, the table records and the language's string
// type, never the message types themselves. The member kinds are the walker library's;
// this file only converts contents, the library does the CDR.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "velmora_introspection_cdr/tables.hpp"

// Field values by member name, as a generic tool holds them.
struct Content
{
  std::map<std::string, bool> flags;
  std::map<std::string, std::vector<std::string>> lists;

  bool operator==(const Content & other) const
  {
    return flags == other.flags && lists == other.lists;
  }
};

template<typename Side>
const typename Side::Members & members_of(const rosidl_message_type_support_t * handle)
{
  return *static_cast<const typename Side::Members *>(handle->data);
}

// A message in storage of size_of_ bytes, pre-filled with 0xAA so that an
// initialiser that forgets a field shows; init at construction, fini at destruction.
template<typename Side>
class WalkedMessage
{
public:
  explicit WalkedMessage(const typename Side::Members & members)
  : members_(members),
    storage_((members.size_of_ + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t))
  {
    std::memset(storage_.data(), 0xAA, members.size_of_);
    Side::init(members_, data());
  }

  ~WalkedMessage() {members_.fini_function(data());}

  WalkedMessage(const WalkedMessage &) = delete;
  WalkedMessage & operator=(const WalkedMessage &) = delete;

  void * data() {return storage_.data();}
  const void * data() const {return storage_.data();}

  void * field(const typename Side::Member & member)
  {
    return velmora::introspection_cdr::field_of(data(), member);
  }

  const void * field(const typename Side::Member & member) const
  {
    return velmora::introspection_cdr::field_of(data(), member);
  }

  const typename Side::Members & members() const {return members_;}

private:
  const typename Side::Members & members_;
  std::vector<std::max_align_t> storage_;
};

template<typename Side>
class Walker
{
public:
  using Member = typename Side::Member;
  using Message = WalkedMessage<Side>;

  static void fill(Message & message, const Content & content)
  {
    for_each_member(
      message, [&](const Member & member) {
        if (is_flag(member)) {
          velmora::introspection_cdr::set_flag_at(
            message.field(member),
            content.flags.at(member.name_));
        } else {
          write_list(member, message.field(member), content.lists.at(member.name_));
        }
      });
  }

  static Content read(const Message & message)
  {
    Content content;
    for_each_member(
      message, [&](const Member & member) {
        if (is_flag(member)) {
          content.flags[member.name_] = velmora::introspection_cdr::flag_at(message.field(member));
        } else {
          content.lists[member.name_] = read_list(member, message.field(member));
        }
      });
    return content;
  }

private:
  template<typename MessageRef, typename Visit>
  static void for_each_member(MessageRef & message, Visit visit)
  {
    const auto & members = message.members();
    for (uint32_t i = 0; i < members.member_count_; ++i) {
      const Member & member = members.members_[i];
      if (velmora::introspection_cdr::member_kind<Side>(member) ==
        velmora::introspection_cdr::MemberKind::unsupported)
      {
        throw std::logic_error(std::string("the walker cannot handle member ") + member.name_);
      }
      visit(member);
    }
  }

  static bool is_flag(const Member & member)
  {
    return velmora::introspection_cdr::member_kind<Side>(member) ==
           velmora::introspection_cdr::MemberKind::flag;
  }

  static void resize_or_throw(const Member & member, void * list, size_t size)
  {
    if (!Side::resize(member, list, size)) {
      throw std::bad_alloc();
    }
  }

  static void write_list(const Member & member, void * list, const std::vector<std::string> & items)
  {
    resize_or_throw(member, list, items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      Side::set_text(member.get_function(list, i), items[i]);
    }
  }

  static std::vector<std::string> read_list(const Member & member, const void * list)
  {
    std::vector<std::string> items(member.size_function(list));
    for (size_t i = 0; i < items.size(); ++i) {
      items[i] = Side::text(member.get_const_function(list, i));
    }
    return items;
  }
};

#endif  // TESTS__INTROSPECTION__WALKER_HPP_
