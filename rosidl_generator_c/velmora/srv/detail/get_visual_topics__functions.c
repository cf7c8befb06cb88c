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

/* The sequence invariant checks abort in every build type, Release included. */
#undef NDEBUG
#include <assert.h>
#include <string.h>

#include "rcutils/allocator.h"
#include "rosidl_runtime_c/string_functions.h"

#include "velmora/srv/detail/get_visual_topics__functions.h"

typedef velmora__srv__GetVisualTopics_Request Request;
typedef velmora__srv__GetVisualTopics_Response Response;
typedef rosidl_runtime_c__String__Sequence StringSequence;

/* The response's lists, in declaration order. */
static const size_t response_list_offsets[] = {
  offsetof(Response, depth_image_topics),
  offsetof(Response, rgb_image_topics),
  offsetof(Response, camera_info_topics),
  offsetof(Response, point_cloud_topics),
};
enum { RESPONSE_LIST_COUNT = sizeof(response_list_offsets) / sizeof(response_list_offsets[0]) };

static StringSequence * response_list(Response * msg, size_t index)
{
  return (StringSequence *)((char *)msg + response_list_offsets[index]);
}

static const StringSequence * response_list_const(const Response * msg, size_t index)
{
  return (const StringSequence *)((const char *)msg + response_list_offsets[index]);
}

typedef velmora__srv__GetVisualTopics_Request__Sequence RequestSequence;
typedef velmora__srv__GetVisualTopics_Response__Sequence ResponseSequence;

/* What the sequence functions need to know of an element type. */
typedef struct ElementType
{
  size_t size;
  bool (* init)(void * element);
  void (* fini)(void * element);
  bool (* are_equal)(const void * lhs, const void * rhs);
  bool (* copy)(const void * input, void * output);
} ElementType;

/*
 * Every sequence record is {data, size, capacity}; the shared functions move one in and
 * out whole with memcpy, so that none is read through another record type.
 */
typedef struct Sequence
{
  char * data;
  size_t size;
  size_t capacity;
} Sequence;

#define VELMORA_SAME_LAYOUT_AS_SEQUENCE(T) \
  _Static_assert( \
    sizeof(T) == sizeof(Sequence) && offsetof(T, size) == offsetof(Sequence, size) && \
    offsetof(T, capacity) == offsetof(Sequence, capacity), #T " is a sequence record")
VELMORA_SAME_LAYOUT_AS_SEQUENCE(RequestSequence);
VELMORA_SAME_LAYOUT_AS_SEQUENCE(ResponseSequence);
VELMORA_SAME_LAYOUT_AS_SEQUENCE(StringSequence);

static Sequence load_sequence(const void * record)
{
  Sequence sequence;
  memcpy(&sequence, record, sizeof(sequence));
  return sequence;
}

static void store_sequence(void * record, Sequence sequence)
{
  memcpy(record, &sequence, sizeof(sequence));
}

static char * element_at(const ElementType * type, const Sequence * sequence, size_t index)
{
  return sequence->data + index * type->size;
}

static void deallocate(void * block)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  allocator.deallocate(block, allocator.state);
}

/*
 * Initialises elements [begin, end); on a failure finalises, in descending order, those
 * this call initialised.
 */
static bool init_range(const ElementType * type, Sequence * sequence, size_t begin, size_t end)
{
  size_t i = begin;
  while (i < end && type->init(element_at(type, sequence, i))) {
    ++i;
  }
  bool ok = i == end;
  while (!ok && i > begin) {
    type->fini(element_at(type, sequence, --i));
  }
  return ok;
}

/*
 * Grows the array to exactly `capacity` initialised elements, moving the old ones bit for
 * bit with `reallocate`. On a failure it keeps its size, capacity and old elements; one
 * that had no capacity is left empty.
 */
static bool grow(const ElementType * type, Sequence * array, size_t capacity)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  char * data = allocator.reallocate(array->data, capacity * type->size, allocator.state);
  bool ok = data != NULL;
  if (ok) {
    Sequence grown = {data, array->size, capacity};
    ok = init_range(type, &grown, array->capacity, capacity);
    if (ok) {
      array->capacity = capacity;
    } else if (array->capacity == 0) {
      allocator.deallocate(data, allocator.state);
      data = NULL;
    }
    array->data = data;
  }
  return ok;
}

/*
 * Copies element by element onto an initialised output, growing it to exactly the input's
 * size when needed; onto itself it has nothing to do. Also serves the response's string
 * lists: Debian's rosidl_runtime_c__String__Sequence__copy can leave a list with an array
 * and no capacity when growing it fails, which its finaliser refuses.
 */
static bool copy_sequence(const ElementType * type, const void * input_record, void * output_record)
{
  if (input_record == NULL || output_record == NULL) {
    return false;
  }
  if (input_record == output_record) {
    return true;
  }
  const Sequence input = load_sequence(input_record);
  Sequence output = load_sequence(output_record);
  bool ok = output.capacity >= input.size || grow(type, &output, input.size);
  if (ok) {
    output.size = input.size;
  }
  for (size_t i = 0; ok && i < input.size; ++i) {
    ok = type->copy(element_at(type, &input, i), element_at(type, &output, i));
  }
  store_sequence(output_record, output);
  return ok;
}

static bool init_sequence(const ElementType * type, void * record, size_t size)
{
  if (record == NULL) {
    return false;
  }
  Sequence array = {NULL, size, size};
  bool ok = true;
  if (size > 0) {
    rcutils_allocator_t allocator = rcutils_get_default_allocator();
    array.data = allocator.zero_allocate(size, type->size, allocator.state);
    ok = array.data != NULL;
    if (ok && !init_range(type, &array, 0, size)) {
      allocator.deallocate(array.data, allocator.state);
      ok = false;
    }
  }
  if (ok) {
    store_sequence(record, array);
  }
  return ok;
}

/* The invariant checks come first, in the exported finalisers, whose names they report. */
static void release_elements(const ElementType * type, void * record)
{
  Sequence array = load_sequence(record);
  if (array.data != NULL) {
    for (size_t i = 0; i < array.capacity; ++i) {
      type->fini(element_at(type, &array, i));
    }
    deallocate(array.data);
    store_sequence(record, (Sequence) {NULL, 0, 0});
  }
}

static void * create_sequence(const ElementType * type, size_t size)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  void * array = allocator.allocate(sizeof(Sequence), allocator.state);
  if (array != NULL && !init_sequence(type, array, size)) {
    allocator.deallocate(array, allocator.state);
    array = NULL;
  }
  return array;
}

static bool sequences_are_equal(
  const ElementType * type, const void * lhs_record,
  const void * rhs_record)
{
  if (lhs_record == NULL || rhs_record == NULL) {
    return false;
  }
  const Sequence lhs = load_sequence(lhs_record);
  const Sequence rhs = load_sequence(rhs_record);
  bool equal = lhs.size == rhs.size;
  for (size_t i = 0; equal && i < lhs.size; ++i) {
    equal = type->are_equal(element_at(type, &lhs, i), element_at(type, &rhs, i));
  }
  return equal;
}

/* A zero-filled, initialised record, or null. */
static void * create_record(const ElementType * type)
{
  rcutils_allocator_t allocator = rcutils_get_default_allocator();
  void * msg = allocator.allocate(type->size, allocator.state);
  if (msg != NULL) {
    memset(msg, 0, type->size);
    if (!type->init(msg)) {
      allocator.deallocate(msg, allocator.state);
      msg = NULL;
    }
  }
  return msg;
}

static void destroy_record(const ElementType * type, void * msg)
{
  if (msg != NULL) {
    type->fini(msg);
  }
  deallocate(msg);
}

/* The element types, each through its own functions. */

static bool string_init(void * element) {return rosidl_runtime_c__String__init(element);}
static void string_fini(void * element) {rosidl_runtime_c__String__fini(element);}
static bool string_are_equal(const void * lhs, const void * rhs)
{
  return rosidl_runtime_c__String__are_equal(lhs, rhs);
}
static bool string_copy(const void * input, void * output)
{
  return rosidl_runtime_c__String__copy(input, output);
}

static const ElementType string_type = {
  sizeof(rosidl_runtime_c__String), string_init, string_fini, string_are_equal, string_copy,
};

bool velmora__srv__GetVisualTopics_Request__init(Request * msg)
{
  return msg != NULL;
}

void velmora__srv__GetVisualTopics_Request__fini(Request * msg)
{
  (void)msg;
}

bool velmora__srv__GetVisualTopics_Request__are_equal(const Request * lhs, const Request * rhs)
{
  return lhs != NULL && rhs != NULL && lhs->refresh == rhs->refresh;
}

bool velmora__srv__GetVisualTopics_Request__copy(const Request * input, Request * output)
{
  if (input == NULL || output == NULL) {
    return false;
  }
  output->refresh = input->refresh;
  return true;
}

bool velmora__srv__GetVisualTopics_Response__init(Response * msg)
{
  if (msg == NULL) {
    return false;
  }
  /* Empty every list first, so that finalising after a failure never frees
   * whatever bytes the caller's memory held in the lists not yet reached. */
  for (size_t i = 0; i < RESPONSE_LIST_COUNT; ++i) {
    *response_list(msg, i) = (StringSequence) {NULL, 0, 0};
  }
  bool ok = true;
  for (size_t i = 0; ok && i < RESPONSE_LIST_COUNT; ++i) {
    ok = rosidl_runtime_c__String__Sequence__init(response_list(msg, i), 0);
  }
  if (!ok) {
    velmora__srv__GetVisualTopics_Response__fini(msg);
  }
  return ok;
}

void velmora__srv__GetVisualTopics_Response__fini(Response * msg)
{
  if (msg == NULL) {
    return;
  }
  for (size_t i = 0; i < RESPONSE_LIST_COUNT; ++i) {
    rosidl_runtime_c__String__Sequence__fini(response_list(msg, i));
  }
}

bool velmora__srv__GetVisualTopics_Response__are_equal(const Response * lhs, const Response * rhs)
{
  if (lhs == NULL || rhs == NULL) {
    return false;
  }
  bool equal = true;
  for (size_t i = 0; equal && i < RESPONSE_LIST_COUNT; ++i) {
    equal = rosidl_runtime_c__String__Sequence__are_equal(
      response_list_const(lhs, i), response_list_const(rhs, i));
  }
  return equal;
}

bool velmora__srv__GetVisualTopics_Response__copy(const Response * input, Response * output)
{
  if (input == NULL || output == NULL) {
    return false;
  }
  bool ok = true;
  for (size_t i = 0; ok && i < RESPONSE_LIST_COUNT; ++i) {
    ok = copy_sequence(&string_type, response_list_const(input, i), response_list(output, i));
  }
  return ok;
}

static bool request_init(void * msg) {return velmora__srv__GetVisualTopics_Request__init(msg);}
static void request_fini(void * msg) {velmora__srv__GetVisualTopics_Request__fini(msg);}
static bool request_are_equal(const void * lhs, const void * rhs)
{
  return velmora__srv__GetVisualTopics_Request__are_equal(lhs, rhs);
}
static bool request_copy(const void * input, void * output)
{
  return velmora__srv__GetVisualTopics_Request__copy(input, output);
}

static const ElementType request_type = {
  sizeof(Request), request_init, request_fini, request_are_equal, request_copy,
};

static bool response_init(void * msg) {return velmora__srv__GetVisualTopics_Response__init(msg);}
static void response_fini(void * msg) {velmora__srv__GetVisualTopics_Response__fini(msg);}
static bool response_are_equal(const void * lhs, const void * rhs)
{
  return velmora__srv__GetVisualTopics_Response__are_equal(lhs, rhs);
}
static bool response_copy(const void * input, void * output)
{
  return velmora__srv__GetVisualTopics_Response__copy(input, output);
}

static const ElementType response_type = {
  sizeof(Response), response_init, response_fini, response_are_equal, response_copy,
};

/* The exported heap and sequence functions of both messages. */

Request * velmora__srv__GetVisualTopics_Request__create(void)
{
  return create_record(&request_type);
}

void velmora__srv__GetVisualTopics_Request__destroy(Request * msg)
{
  destroy_record(&request_type, msg);
}

bool velmora__srv__GetVisualTopics_Request__Sequence__init(RequestSequence * array, size_t size)
{
  return init_sequence(&request_type, array, size);
}

void velmora__srv__GetVisualTopics_Request__Sequence__fini(RequestSequence * array)
{
  if (array == NULL) {
    return;
  }
  if (array->data != NULL) {
    assert(array->capacity > 0);
  } else {
    assert(0 == array->size);
    assert(0 == array->capacity);
  }
  release_elements(&request_type, array);
}

RequestSequence * velmora__srv__GetVisualTopics_Request__Sequence__create(size_t size)
{
  return create_sequence(&request_type, size);
}

void velmora__srv__GetVisualTopics_Request__Sequence__destroy(RequestSequence * array)
{
  velmora__srv__GetVisualTopics_Request__Sequence__fini(array);
  deallocate(array);
}

bool velmora__srv__GetVisualTopics_Request__Sequence__are_equal(
  const RequestSequence * lhs, const RequestSequence * rhs)
{
  return sequences_are_equal(&request_type, lhs, rhs);
}

bool velmora__srv__GetVisualTopics_Request__Sequence__copy(
  const RequestSequence * input, RequestSequence * output)
{
  return copy_sequence(&request_type, input, output);
}

Response * velmora__srv__GetVisualTopics_Response__create(void)
{
  return create_record(&response_type);
}

void velmora__srv__GetVisualTopics_Response__destroy(Response * msg)
{
  destroy_record(&response_type, msg);
}

bool velmora__srv__GetVisualTopics_Response__Sequence__init(ResponseSequence * array, size_t size)
{
  return init_sequence(&response_type, array, size);
}

void velmora__srv__GetVisualTopics_Response__Sequence__fini(ResponseSequence * array)
{
  if (array == NULL) {
    return;
  }
  if (array->data != NULL) {
    assert(array->capacity > 0);
  } else {
    assert(0 == array->size);
    assert(0 == array->capacity);
  }
  release_elements(&response_type, array);
}

ResponseSequence * velmora__srv__GetVisualTopics_Response__Sequence__create(size_t size)
{
  return create_sequence(&response_type, size);
}

void velmora__srv__GetVisualTopics_Response__Sequence__destroy(ResponseSequence * array)
{
  velmora__srv__GetVisualTopics_Response__Sequence__fini(array);
  deallocate(array);
}

bool velmora__srv__GetVisualTopics_Response__Sequence__are_equal(
  const ResponseSequence * lhs, const ResponseSequence * rhs)
{
  return sequences_are_equal(&response_type, lhs, rhs);
}

bool velmora__srv__GetVisualTopics_Response__Sequence__copy(
  const ResponseSequence * input, ResponseSequence * output)
{
  return copy_sequence(&response_type, input, output);
}
