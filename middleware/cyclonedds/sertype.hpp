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

#ifndef MIDDLEWARE__CYCLONEDDS__SERTYPE_HPP_
#define MIDDLEWARE__CYCLONEDDS__SERTYPE_HPP_

// A Cyclone DDS type of our own over the introspection walker, so that Cyclone handles
// only raw plain-CDR octets and never needs a generated type. Keyless, no type information
// announced (Cyclone then matches by type name alone, as every peer without type
// information does), plain CDR (XCDR1) only.
//
// A sample may start with the request header of the service convention: the client's
// 64-bit writer id and a 64-bit sequence number, in the stream's byte order, before the
// message.

#include <cstdint>
#include <string>

#include "dds/dds.h"
#include "dds/ddsi/ddsi_serdata.h"
#include "dds/ddsi/ddsi_sertype.h"
#include "velmora_introspection_cdr/cdr_stream.hpp"
#include "velmora_introspection_cdr/message_type.hpp"

namespace velmora::cyclonedds
{

struct RequestHeader
{
  uint64_t writer_id;
  int64_t sequence;
};

// What dds_write takes for a type of ours: the header (null for a plain topic) and the
// message, a C record or a C++ object as the type's tables describe, in the byte order
// given (this machine's unless a peer of the other is played).
struct OutgoingSample
{
  const RequestHeader * header;
  const void * message;
  introspection_cdr::ByteOrder order = introspection_cdr::native_byte_order();
};

// A new type named `type_name`, one reference held by the caller (given over to Cyclone
// by dds_create_topic_sertype, or dropped with ddsi_sertype_unref).
ddsi_sertype * make_sertype(
  const std::string & type_name, const introspection_cdr::MessageType & type, bool with_header);

// The serialized sample (encapsulation header included) of a type of ours; null when the
// message cannot be written.
ddsi_serdata * serialize_sample(const ddsi_sertype * sertype, const OutgoingSample & sample);

// The request header of a received sample of a type of ours with a header; false when the
// octets are not plain CDR or end before it.
bool read_header(const ddsi_serdata * serdata, RequestHeader & header);

// Reads the message of a received sample of a type of ours into `message`. Anything but
// plain CDR is refused as truncated octets would be.
introspection_cdr::ReadStatus read_message(const ddsi_serdata * serdata, void * message);

}  // namespace velmora::cyclonedds

#endif  // MIDDLEWARE__CYCLONEDDS__SERTYPE_HPP_
