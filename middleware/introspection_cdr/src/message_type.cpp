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

#include "velmora_introspection_cdr/message_type.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "velmora_introspection_cdr/tables.hpp"

namespace velmora::introspection_cdr
{

namespace
{

// Turns ROS messages into CDR octets and back by walking the introspection tables of their type,
// for C and C++ messages alike. The constructor asks the handle for the tables of one language,
// then the other, and throws if it finds none or a member the walk cannot handle; the later
// methods rest on that check and do not repeat it. They reach the right Walk through
// with_tables(), which goes by the language stored with the table pointer.
constexpr size_t kCountOctets = sizeof(uint32_t);

// Pads position up to a multiple of four and adds the count itself, matching what put_u32() does
// to the writer's position. From 5 it gives 5 + 3 + 4 = 12; from 8, already aligned, also 12.
size_t count_end(size_t position)
{
  return position + (kCountOctets - position % kCountOctets) % kCountOctets + kCountOctets;
}

// The walk over one language's tables. A member is either a boolean read and written in
// place, or an unbounded sequence of strings reached through its accessors; the
// constructor of MessageType let no other kind through.
template<typename Tables>
struct Walk
{
  using Member = typename Tables::Member;
  using Members = typename Tables::Members;

  static void init(const Members & members, void * storage) {Tables::init(members, storage);}

  // Callers take a false result to mean a list of strings, which holds only for tables that passed
  // check().
  static bool is_flag(const Member & member)
  {
    return member_kind<Tables>(member) == MemberKind::flag;
  }

  // Words for the exception text in check(). A bound of 0 means unbounded strings and is left out;
  // an array_size_ of 3 without is_upper_bound_ gives ", array of 3", and a size of 0 gives ",
  // sequence".
  static std::string describe(const Member & member)
  {
    std::string text = "type id " + std::to_string(member.type_id_);
    if (member.string_upper_bound_ != 0) {
      text += ", strings bounded to " + std::to_string(member.string_upper_bound_);
    }
    if (member.is_array_) {
      text += member.is_upper_bound_ ? ", sequence bounded to " +
        std::to_string(member.array_size_) :
        member.array_size_ != 0 ? ", array of " + std::to_string(member.array_size_) :
        ", sequence";
    }
    return text;
  }

  static void check(const Members & members)
  {
    // MessageType::fini() calls its pointer without a null test, so a table lacking one is refused
    // here.
    if (members.init_function == nullptr || members.fini_function == nullptr) {
      throw UnsupportedType(std::string(members.message_name_) + ": no init or fini function");
    }
    for (uint32_t i = 0; i < members.member_count_; ++i) {
      const Member & member = members.members_[i];
      if (member_kind<Tables>(member) == MemberKind::unsupported) {
        throw UnsupportedType(
                std::string(members.message_namespace_) + "::" + members.message_name_ +
                ": member '" + member.name_ + "' (" + describe(member) +
                ") is neither a boolean nor an unbounded sequence of unbounded strings");
      }
    }
  }

  // What goes on the wire: the characters before the first NUL.
  static size_t wire_length(const Text & text)
  {
    // Empty text is answered without touching its data pointer.
    return text.size == 0 ? 0 : strnlen(text.data, text.size);
  }

  // Gives an upper bound: it counts the full text size, while serialize() stops at the first NUL.
  // Padding depends on start, the offset from the writer's origin. With start 4, a flag and a list
  // holding "ab", position goes 5, 12 (count), 16 (string length), 19 (characters and NUL), so the
  // result is 15.
  static size_t serialized_size(const Members & members, const void * message, size_t start)
  {
    size_t position = start;
    for (uint32_t i = 0; i < members.member_count_; ++i) {
      const Member & member = members.members_[i];
      if (is_flag(member)) {
        position += 1;
        continue;
      }
      const void * list = field_of(message, member);
      const size_t count = member.size_function(list);
      position = count_end(position);
      for (size_t e = 0; e < count; ++e) {
        position = count_end(position) + Tables::text(member.get_const_function(list, e)).size + 1;
      }
    }
    return position - start;
  }

  // On false, the members written before the failure remain in the buffer, so its contents are not
  // a whole message.
  static bool serialize(const Members & members, const void * message, CdrWriter & writer)
  {
    for (uint32_t i = 0; i < members.member_count_ && writer.ok(); ++i) {
      const Member & member = members.members_[i];
      if (is_flag(member)) {
        writer.put_bool(flag_at(field_of(message, member)));
        continue;
      }
      const void * list = field_of(message, member);
      const size_t count = member.size_function(list);
      // The count travels in 32 bits; without this test the cast would turn 4294967297 elements
      // into 1.
      if (count > std::numeric_limits<uint32_t>::max()) {
        return false;
      }
      writer.put_u32(static_cast<uint32_t>(count));
      for (size_t e = 0; e < count && writer.ok(); ++e) {
        const Text text = Tables::text(member.get_const_function(list, e));
        writer.put_string(text.data, wire_length(text));
      }
    }
    return writer.ok();
  }

  // Any octet but 0 is true.
  static ReadStatus read_flag(CdrReader & reader, void * field)
  {
    uint8_t octet = 0;
    if (!reader.get_u8(octet)) {
      return ReadStatus::truncated;
    }
    set_flag_at(field, octet != 0);
    return ReadStatus::ok;
  }

  // A failure part way leaves the list at its new size, with only the elements before the failing
  // one filled from the reader.
  static ReadStatus read_list(const Member & member, CdrReader & reader, void * list)
  {
    uint32_t count = 0;
    if (!reader.get_u32(count)) {
      return ReadStatus::truncated;
    }
    // Every element takes at least one octet: a count beyond them allocates nothing.
    if (count > reader.remaining()) {
      return ReadStatus::count_exceeds_octets;
    }
    if (!Tables::resize(member, list, count)) {
      return ReadStatus::out_of_memory;
    }
    for (uint32_t e = 0; e < count; ++e) {
      const char * characters = nullptr;
      size_t length = 0;
      if (!reader.get_string(characters, length)) {
        return ReadStatus::truncated;
      }
      // get_string() drops only one closing NUL. For the octets a, NUL, b, NUL it gives length 3,
      // which this cuts to 1 for tables that end text at a NUL.
      if (Tables::kNulEndsReceivedText) {
        length = strnlen(characters, length);
      }
      if (!Tables::set_text(member.get_function(list, e), characters, length)) {
        return ReadStatus::out_of_memory;
      }
    }
    return ReadStatus::ok;
  }

  // Stops at the first member that fails, and earlier members keep what was read. Octets left over
  // after the last member are not an error; the caller can see them in the reader.
  static ReadStatus deserialize(const Members & members, CdrReader & reader, void * message)
  {
    for (uint32_t i = 0; i < members.member_count_; ++i) {
      const Member & member = members.members_[i];
      void * field = field_of(message, member);
      const ReadStatus status =
        is_flag(member) ? read_flag(reader, field) : read_list(member, reader, field);
      if (status != ReadStatus::ok) {
        return status;
      }
    }
    return ReadStatus::ok;
  }
};

// Null means the handle has no tables for this language, so the caller may try another. Tables
// that are found but unsupported throw instead, which ends the search. The cast relies on the
// handle having answered for this identifier.
template<typename Tables>
const typename Tables::Members * members_behind(const rosidl_message_type_support_t * handle)
{
  const rosidl_message_type_support_t * found = handle->func(handle, Tables::identifier());
  if (found == nullptr) {
    return nullptr;
  }
  const auto * members = static_cast<const typename Tables::Members *>(found->data);
  Walk<Tables>::check(*members);
  return members;
}

// Calls visit(Walk<Tables>, members) for the language of the type.
template<typename Visit>
decltype(auto) with_tables(Language language, const void * members, Visit visit)
{
  // The casts are unchecked, so language and members must have been set together. Both branches
  // must return the same type for decltype(auto) to work.
  if (language == Language::c) {
    return visit(Walk<CTables>{}, *static_cast<const CTables::Members *>(members));
  }
  return visit(Walk<CppTables>{}, *static_cast<const CppTables::Members *>(members));
}

}  // namespace

const char * read_status_text(ReadStatus status)
{
  switch (status) {
    case ReadStatus::ok:
      return "ok";
    case ReadStatus::truncated:
      return "the octets end inside a value";
    case ReadStatus::count_exceeds_octets:
      return "sequence size exceeds remaining octets";
    case ReadStatus::out_of_memory:
      return "out of memory";
  }
  // Reached only by a value outside the enumerators above.
  return "unknown read status";
}

// Keeps a pointer into the tables, not a copy, so they must outlive this object.
MessageType::MessageType(const rosidl_message_type_support_t * handle)
: language_(Language::c), members_(nullptr)
{
  if (handle == nullptr || handle->func == nullptr) {
    throw UnsupportedType("no type support handle");
  }
  members_ = members_behind<CTables>(handle);
  if (members_ == nullptr) {
    language_ = Language::cpp;
    members_ = members_behind<CppTables>(handle);
  }
  if (members_ == nullptr) {
    // A std::string cannot be built from a null pointer, hence the substitute text.
    const char * identifier = handle->typesupport_identifier;
    throw UnsupportedType(
            std::string("type support '") + (identifier != nullptr ? identifier : "(none)") +
            "' leads to no introspection tables");
  }
}

const char * MessageType::message_namespace() const
{
  return with_tables(
    language_, members_, [](auto, const auto & members) {
      return members.message_namespace_;
    });
}

const char * MessageType::message_name() const
{
  return with_tables(
    language_, members_, [](auto, const auto & members) {
      return members.message_name_;
    });
}

// Octets of the message in memory, not on the wire.
size_t MessageType::size_of() const
{
  return with_tables(
    language_, members_,
    [](auto, const auto & members) {return members.size_of_;});
}

void MessageType::init(void * storage) const
{
  with_tables(
    language_, members_, [storage](auto walk, const auto & members) {
      decltype(walk)::init(members, storage);
    });
}

void MessageType::fini(void * message) const
{
  with_tables(
    language_, members_, [message](auto, const auto & members) {
      members.fini_function(message);
    });
}

size_t MessageType::serialized_size(const void * message, size_t position) const
{
  return with_tables(
    language_, members_, [ = ](auto walk, const auto & members) {
      return decltype(walk)::serialized_size(members, message, position);
    });
}

bool MessageType::serialize(const void * message, CdrWriter & writer) const
{
  // The writer is captured by reference so that the caller's own position and failure state move
  // on.
  return with_tables(
    language_, members_, [&](auto walk, const auto & members) {
      return decltype(walk)::serialize(members, message, writer);
    });
}

ReadStatus MessageType::deserialize(CdrReader & reader, void * message) const
{
  return with_tables(
    language_, members_, [&](auto walk, const auto & members) {
      return decltype(walk)::deserialize(members, reader, message);
    });
}

}  // namespace velmora::introspection_cdr
