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

#include <cstddef>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "fastcdr/exceptions/Exception.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"

// The middleware's half of the road: write a record with the handle's callbacks into
// a buffer of exactly the announced size, then read it back into another record.
// Returns the number of octets written, or -1 when either direction fails.
extern "C" __attribute__((visibility("default")))
int64_t velmora_test_cdr_round_trip(
  const rosidl_message_type_support_t * handle, const void * input, void * output);

int64_t velmora_test_cdr_round_trip(
  const rosidl_message_type_support_t * handle, const void * input, void * output)
{
  using eprosima::fastcdr::Cdr;
  int64_t written = -1;
  const auto * callbacks = static_cast<const message_type_support_callbacks_t *>(handle->data);
  std::vector<char> octets(callbacks->get_serialized_size(input));
  eprosima::fastcdr::FastBuffer buffer(octets.data(), octets.size());
  try {
    Cdr writer(buffer, Cdr::DEFAULT_ENDIAN, Cdr::DDS_CDR);
    if (callbacks->cdr_serialize(input, writer)) {
      Cdr reader(buffer, Cdr::DEFAULT_ENDIAN, Cdr::DDS_CDR);
      if (callbacks->cdr_deserialize(reader, output)) {
        written = static_cast<int64_t>(writer.getSerializedDataLength());
      }
    }
  } catch (const eprosima::fastcdr::exception::Exception &) {
    written = -1;
  }
  return written;
}
