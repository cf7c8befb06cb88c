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

#include "sertype.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "dds/ddsi/q_radmin.h"
#include "dds/ddsrt/heap.h"

namespace velmora::cyclonedds
{

namespace icdr = introspection_cdr;

namespace
{

// Cyclone sees the first member; the rest is ours. Made with new, freed by free_type.
struct IntrospectionSertype
{
  ddsi_sertype base;
  icdr::MessageType type;
  bool with_header;
};

// The octets follow the record in one block of `capacity` octets: the serialized size
// rounded up to 4, since Cyclone may copy up to that boundary.
struct OctetsSerdata
{
  ddsi_serdata base;
  uint32_t size;
  uint8_t * octets() {return reinterpret_cast<uint8_t *>(this + 1);}
  const uint8_t * octets() const {return reinterpret_cast<const uint8_t *>(this + 1);}
};

const IntrospectionSertype & ours(const ddsi_sertype * sertype)
{
  return *reinterpret_cast<const IntrospectionSertype *>(sertype);
}

const OctetsSerdata & ours(const ddsi_serdata * serdata)
{
  return *reinterpret_cast<const OctetsSerdata *>(serdata);
}

constexpr size_t kHeaderOctets = 2 * sizeof(uint64_t);

size_t round_up_4(size_t size) {return (size + 3) & ~size_t{3};}

extern const ddsi_serdata_ops serdata_ops;

// A zeroed serdata with room for `size` octets; null when out of memory or too large.
OctetsSerdata * new_serdata(const ddsi_sertype * sertype, ddsi_serdata_kind kind, size_t size)
{
  if (size > UINT32_MAX - 4) {
    return nullptr;
  }
  void * block = std::calloc(1, sizeof(OctetsSerdata) + round_up_4(size));
  if (block == nullptr) {
    return nullptr;
  }
  auto * serdata = static_cast<OctetsSerdata *>(block);
  ddsi_serdata_init(&serdata->base, sertype, kind);
  // Keyless: every sample is the one instance.
  serdata->base.hash = sertype->serdata_basehash;
  serdata->size = static_cast<uint32_t>(size);
  return serdata;
}

// ---- serdata operations ----

bool serdata_eqkey(const ddsi_serdata *, const ddsi_serdata *) {return true;}

uint32_t serdata_size(const ddsi_serdata * serdata) {return ours(serdata).size;}

void serdata_free(ddsi_serdata * serdata) {std::free(serdata);}

// Fragments come in order of their start and may overlap; each adds what lies past the last.
ddsi_serdata * serdata_from_ser(
  const ddsi_sertype * sertype, ddsi_serdata_kind kind, const nn_rdata * fragchain, size_t size)
{
  OctetsSerdata * serdata = new_serdata(sertype, kind, size);
  if (serdata == nullptr) {
    return nullptr;
  }
  size_t filled = 0;
  for (const nn_rdata * fragment = fragchain; fragment != nullptr && filled < size;
    fragment = fragment->nextfrag)
  {
    if (fragment->min > filled || fragment->maxp1 <= filled) {
      continue;
    }
    const size_t end = fragment->maxp1 < size ? fragment->maxp1 : size;
    const unsigned char * payload =
      NN_RMSG_PAYLOADOFF(fragment->rmsg, NN_RDATA_PAYLOAD_OFF(fragment));
    std::memcpy(serdata->octets() + filled, payload + (filled - fragment->min), end - filled);
    filled = end;
  }
  return &serdata->base;
}

ddsi_serdata * serdata_from_ser_iov(
  const ddsi_sertype * sertype, ddsi_serdata_kind kind, ddsrt_msg_iovlen_t niov,
  const ddsrt_iovec_t * iov, size_t size)
{
  OctetsSerdata * serdata = new_serdata(sertype, kind, size);
  if (serdata == nullptr) {
    return nullptr;
  }
  size_t filled = 0;
  for (ddsrt_msg_iovlen_t i = 0; i < niov && filled < size; ++i) {
    const size_t take = iov[i].iov_len < size - filled ? iov[i].iov_len : size - filled;
    std::memcpy(serdata->octets() + filled, iov[i].iov_base, take);
    filled += take;
  }
  return &serdata->base;
}

// Keyless: a key alone carries nothing.
ddsi_serdata * serdata_from_keyhash(const ddsi_sertype * sertype, const ddsi_keyhash *)
{
  OctetsSerdata * serdata = new_serdata(sertype, SDK_KEY, 0);
  return serdata == nullptr ? nullptr : &serdata->base;
}

ddsi_serdata * serdata_from_sample(
  const ddsi_sertype * sertype, ddsi_serdata_kind kind, const void * sample)
{
  if (kind != SDK_DATA) {
    return serdata_from_keyhash(sertype, nullptr);
  }
  return serialize_sample(sertype, *static_cast<const OutgoingSample *>(sample));
}

void serdata_to_ser(const ddsi_serdata * serdata, size_t offset, size_t size, void * buffer)
{
  std::memcpy(buffer, ours(serdata).octets() + offset, size);
}

ddsi_serdata * serdata_to_ser_ref(
  const ddsi_serdata * serdata, size_t offset, size_t size, ddsrt_iovec_t * ref)
{
  ref->iov_base = const_cast<uint8_t *>(ours(serdata).octets()) + offset;
  ref->iov_len = static_cast<ddsrt_iov_len_t>(size);
  return ddsi_serdata_ref(serdata);
}

void serdata_to_ser_unref(ddsi_serdata * serdata, const ddsrt_iovec_t *)
{
  ddsi_serdata_unref(serdata);
}

// Samples are read with dds_takecdr and read_sample; a plain take has no place to put the
// header, so it is refused.
bool serdata_to_sample(const ddsi_serdata *, void *, void **, void *) {return false;}

ddsi_serdata * serdata_to_untyped(const ddsi_serdata * serdata)
{
  OctetsSerdata * untyped = new_serdata(serdata->type, SDK_KEY, 0);
  if (untyped == nullptr) {
    return nullptr;
  }
  untyped->base.type = nullptr;
  return &untyped->base;
}

bool serdata_untyped_to_sample(
  const ddsi_sertype *, const ddsi_serdata *, void *, void **, void *)
{
  return true;
}

size_t serdata_print(const ddsi_sertype *, const ddsi_serdata * serdata, char * buffer, size_t size)
{
  const int written = std::snprintf(buffer, size, "(%u octets)", unsigned{ours(serdata).size});
  return written < 0 ? 0 : static_cast<size_t>(written);
}

void serdata_get_keyhash(const ddsi_serdata *, ddsi_keyhash * keyhash, bool)
{
  std::memset(keyhash, 0, sizeof(*keyhash));
}

const ddsi_serdata_ops serdata_ops = {
  serdata_eqkey,
  serdata_size,
  serdata_from_ser,
  serdata_from_ser_iov,
  serdata_from_keyhash,
  serdata_from_sample,
  serdata_to_ser,
  serdata_to_ser_ref,
  serdata_to_ser_unref,
  serdata_to_sample,
  serdata_to_untyped,
  serdata_untyped_to_sample,
  serdata_free,
  serdata_print,
  serdata_get_keyhash,
#ifdef DDS_HAS_SHM
  nullptr,
  nullptr,
#endif
};

// ---- sertype operations ----

void free_type(ddsi_sertype * sertype)
{
  ddsi_sertype_fini(sertype);
  delete reinterpret_cast<IntrospectionSertype *>(sertype);
}

// Samples are never made by Cyclone: reads go through dds_takecdr.
void zero_samples(const ddsi_sertype *, void *, size_t) {}

void realloc_samples(void ** ptrs, const ddsi_sertype *, void * old, size_t, size_t count)
{
  void * block = ddsrt_realloc(old, count * sizeof(OutgoingSample));
  for (size_t i = 0; i < count; ++i) {
    ptrs[i] = static_cast<char *>(block) + i * sizeof(OutgoingSample);
  }
}

void free_samples(const ddsi_sertype *, void ** ptrs, size_t count, dds_free_op_t op)
{
  if (count > 0 && (op & DDS_FREE_ALL_BIT) != 0) {
    ddsrt_free(ptrs[0]);
  }
}

bool equal_types(const ddsi_sertype * a, const ddsi_sertype * b)
{
  return ours(a).type.tables() == ours(b).type.tables() &&
         ours(a).with_header == ours(b).with_header;
}

uint32_t hash_type(const ddsi_sertype * sertype)
{
  const size_t hash = std::hash<const void *>{}(ours(sertype).type.tables());
  return static_cast<uint32_t>(hash ^ (hash >> 32)) ^ (ours(sertype).with_header ? 1u : 0u);
}

size_t header_octets(const IntrospectionSertype & sertype)
{
  return sertype.with_header ? kHeaderOctets : 0;
}

size_t serialized_size(const ddsi_sertype * sertype, const void * sample)
{
  const auto & type = ours(sertype);
  const auto & outgoing = *static_cast<const OutgoingSample *>(sample);
  return icdr::kEncapsulationOctets + header_octets(type) +
         type.type.serialized_size(outgoing.message, header_octets(type));
}

// Into `octets`: the encapsulation header, then the sample from the alignment origin. The
// octets written, or 0 when they did not fit.
size_t write_sample(
  const IntrospectionSertype & type, const OutgoingSample & sample, uint8_t * octets, size_t size)
{
  if (size < icdr::kEncapsulationOctets) {
    return 0;
  }
  icdr::write_encapsulation(octets, sample.order);
  icdr::CdrWriter writer(
    octets + icdr::kEncapsulationOctets, size - icdr::kEncapsulationOctets, sample.order);
  if (type.with_header) {
    writer.put_u64(sample.header->writer_id);
    writer.put_u64(static_cast<uint64_t>(sample.header->sequence));
  }
  return type.type.serialize(sample.message, writer) ?
         icdr::kEncapsulationOctets + writer.position() : 0;
}

bool serialize_into(const ddsi_sertype * sertype, const void * sample, void * buffer, size_t size)
{
  return write_sample(
    ours(sertype), *static_cast<const OutgoingSample *>(sample), static_cast<uint8_t *>(buffer),
    size) != 0;
}

const ddsi_sertype_ops sertype_ops = {
  ddsi_sertype_v0,
  nullptr,
  free_type,
  zero_samples,
  realloc_samples,
  free_samples,
  equal_types,
  hash_type,
  // No type identifier, map or information: matching by type name alone.
  nullptr,
  nullptr,
  nullptr,
  nullptr,
  serialized_size,
  serialize_into,
};

}  // namespace

ddsi_sertype * make_sertype(
  const std::string & type_name, const icdr::MessageType & type, bool with_header)
{
  auto sertype =
    std::make_unique<IntrospectionSertype>(IntrospectionSertype{{}, type, with_header});
  ddsi_sertype_init_flags(
    &sertype->base,
    type_name.c_str(), &sertype_ops, &serdata_ops, DDSI_SERTYPE_FLAG_TOPICKIND_NO_KEY);
  sertype->base.allowed_data_representation = DDS_DATA_REPRESENTATION_FLAG_XCDR1;
  return &sertype.release()->base;
}

ddsi_serdata * serialize_sample(const ddsi_sertype * sertype, const OutgoingSample & sample)
{
  const size_t size = serialized_size(sertype, &sample);
  OctetsSerdata * serdata = new_serdata(sertype, SDK_DATA, size);
  if (serdata == nullptr) {
    return nullptr;
  }
  const size_t written = write_sample(ours(sertype), sample, serdata->octets(), size);
  if (written == 0) {
    serdata_free(&serdata->base);
    return nullptr;
  }
  // A string with a NUL inside goes out short of its stored size.
  serdata->size = static_cast<uint32_t>(written);
  return &serdata->base;
}

namespace
{

// A reader past the encapsulation header of a received sample; false when it is not plain CDR.
bool payload_reader(const OctetsSerdata & received, icdr::CdrReader & reader)
{
  icdr::ByteOrder order = icdr::ByteOrder::little;
  if (received.size < icdr::kEncapsulationOctets ||
    !icdr::read_encapsulation(received.octets(), order))
  {
    return false;
  }
  reader = icdr::CdrReader(
    received.octets() + icdr::kEncapsulationOctets, received.size - icdr::kEncapsulationOctets,
    order);
  return true;
}

bool header_from(icdr::CdrReader & reader, RequestHeader & header)
{
  uint64_t writer_id = 0;
  uint64_t sequence = 0;
  if (!reader.get_u64(writer_id) || !reader.get_u64(sequence)) {
    return false;
  }
  header = {writer_id, static_cast<int64_t>(sequence)};
  return true;
}

}  // namespace

bool read_header(const ddsi_serdata * serdata, RequestHeader & header)
{
  icdr::CdrReader reader(nullptr, 0, icdr::ByteOrder::little);
  return payload_reader(ours(serdata), reader) && header_from(reader, header);
}

icdr::ReadStatus read_message(const ddsi_serdata * serdata, void * message)
{
  const IntrospectionSertype & type = ours(serdata->type);
  icdr::CdrReader reader(nullptr, 0, icdr::ByteOrder::little);
  RequestHeader header{};
  if (!payload_reader(
      ours(serdata),
      reader) || (type.with_header && !header_from(reader, header)))
  {
    return icdr::ReadStatus::truncated;
  }
  return type.type.deserialize(reader, message);
}

}  // namespace velmora::cyclonedds
