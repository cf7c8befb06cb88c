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

#ifndef VELMORA_INTROSPECTION_CDR__MESSAGE_TYPE_HPP_
#define VELMORA_INTROSPECTION_CDR__MESSAGE_TYPE_HPP_

// Serializes messages by walking their introspection tables, for the C tables over C
// records and the C++ tables over C++ objects alike, without knowing any message type.
// The members it handles are those these services use: booleans, and unbounded sequences
// of unbounded strings. A table with any other member is refused when it is looked up,
// so that a walk never meets a member it would have to guess at.
//
// Records handed to serialize() are trusted; octets handed to deserialize() are not: every
// length and count is checked against the octets left before anything is allocated.

#include <cstddef>
#include <stdexcept>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "velmora_introspection_cdr/cdr_stream.hpp"

namespace velmora::introspection_cdr
{

// A handle that offers no introspection, or tables with a member the walker does not handle.
class UnsupportedType : public std::invalid_argument
{
public:
  using std::invalid_argument::invalid_argument;
};

enum class Language { c, cpp };

enum class ReadStatus
{
  ok,
  // A count, a length or a value runs past the end of the octets.
  truncated,
  // A sequence claims more elements than octets are left.
  count_exceeds_octets,
  // Growing a sequence or a string failed.
  out_of_memory,
};

const char * read_status_text(ReadStatus status);

class MessageType
{
public:
  // The tables behind `handle`: a C or C++ introspection handle, or a dispatcher's handle
  // that leads to one (the C introspection is asked for first). Throws UnsupportedType.
  explicit MessageType(const rosidl_message_type_support_t * handle);

  Language language() const {return language_;}
  // The members record of the tables: the same for two types of one message and language.
  const void * tables() const {return members_;}
  // "velmora__srv::GetVisualTopics_Response" or "velmora::srv::GetVisualTopics_Response".
  const char * message_namespace() const;
  const char * message_name() const;

  // Storage a message needs; init makes one in it (every field in its initial state),
  // fini releases what it holds.
  size_t size_of() const;
  void init(void * storage) const;
  void fini(void * message) const;

  // Octets the message occupies when it starts at `position` from the alignment origin,
  // padding included; each string counted by its stored size.
  size_t serialized_size(const void * message, size_t position = 0) const;
  // False when the writer ran out of room. A string goes out up to its first NUL.
  bool serialize(const void * message, CdrWriter & writer) const;
  // Whatever the result, the message stays valid for fini; after a failure its fields hold
  // a mix of old and new content.
  ReadStatus deserialize(CdrReader & reader, void * message) const;

private:
  Language language_;
  const void * members_;
};

}  // namespace velmora::introspection_cdr

#endif  // VELMORA_INTROSPECTION_CDR__MESSAGE_TYPE_HPP_
