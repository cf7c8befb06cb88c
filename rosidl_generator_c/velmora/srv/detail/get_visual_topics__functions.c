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
    *response_list(msg, i) = (StringSequence){NULL, 0, 0};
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
    ok = rosidl_runtime_c__String__Sequence__copy(
      response_list_const(input, i), response_list(output, i));
  }
  return ok;
}

/* create and destroy, identical for both messages. */
#define VELMORA_HEAP_FUNCTIONS(T) \
  T * T ## __create(void) \
  { \
    rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
    T * msg = allocator.allocate(sizeof(T), allocator.state); \
    if (msg != NULL) { \
      memset(msg, 0, sizeof(T)); \
      if (!T ## __init(msg)) { \
        allocator.deallocate(msg, allocator.state); \
        msg = NULL; \
      } \
    } \
    return msg; \
  } \
 \
  void T ## __destroy(T * msg) \
  { \
    rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
    if (msg != NULL) { \
      T ## __fini(msg); \
    } \
    allocator.deallocate(msg, allocator.state); \
  }

/*
 * The six sequence functions, identical for both element types. They treat
 * elements only through the element's own __init, __fini, __are_equal and
 * __copy; growth moves elements bit for bit with `reallocate`.
 */
#define VELMORA_SEQUENCE_FUNCTIONS(T) \
  /* Initialises elements [begin, end); on a failure finalises, in descending \
   * order, those this call initialised. */ \
  static bool T ## __init_range(T * data, size_t begin, size_t end) \
  { \
    size_t i = begin; \
    while (i < end && T ## __init(&data[i])) { \
      ++i; \
    } \
    bool ok = i == end; \
    while (!ok && i > begin) { \
      T ## __fini(&data[--i]); \
    } \
    return ok; \
  } \
 \
  bool T ## __Sequence__init(T ## __Sequence * array, size_t size) \
  { \
    bool ok = array != NULL; \
    T * data = NULL; \
    if (ok && size > 0) { \
      rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
      data = allocator.zero_allocate(size, sizeof(T), allocator.state); \
      ok = data != NULL; \
      if (ok && !T ## __init_range(data, 0, size)) { \
        allocator.deallocate(data, allocator.state); \
        ok = false; \
      } \
    } \
    if (ok) { \
      array->data = data; \
      array->size = size; \
      array->capacity = size; \
    } \
    return ok; \
  } \
 \
  void T ## __Sequence__fini(T ## __Sequence * array) \
  { \
    if (array == NULL) { \
      return; \
    } \
    rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
    if (array->data != NULL) { \
      assert(array->capacity > 0); \
      for (size_t i = 0; i < array->capacity; ++i) { \
        T ## __fini(&array->data[i]); \
      } \
      allocator.deallocate(array->data, allocator.state); \
      array->data = NULL; \
      array->size = 0; \
      array->capacity = 0; \
    } else { \
      assert(0 == array->size); \
      assert(0 == array->capacity); \
    } \
  } \
 \
  T ## __Sequence * T ## __Sequence__create(size_t size) \
  { \
    rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
    T ## __Sequence * array = allocator.allocate(sizeof(T ## __Sequence), allocator.state); \
    if (array != NULL && !T ## __Sequence__init(array, size)) { \
      allocator.deallocate(array, allocator.state); \
      array = NULL; \
    } \
    return array; \
  } \
 \
  void T ## __Sequence__destroy(T ## __Sequence * array) \
  { \
    rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
    if (array != NULL) { \
      T ## __Sequence__fini(array); \
    } \
    allocator.deallocate(array, allocator.state); \
  } \
 \
  bool T ## __Sequence__are_equal(const T ## __Sequence * lhs, const T ## __Sequence * rhs) \
  { \
    if (lhs == NULL || rhs == NULL || lhs->size != rhs->size) { \
      return false; \
    } \
    bool equal = true; \
    for (size_t i = 0; equal && i < lhs->size; ++i) { \
      equal = T ## __are_equal(&lhs->data[i], &rhs->data[i]); \
    } \
    return equal; \
  } \
 \
  bool T ## __Sequence__copy(const T ## __Sequence * input, T ## __Sequence * output) \
  { \
    if (input == NULL || output == NULL) { \
      return false; \
    } \
    if (output->capacity < input->size) { \
      rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
      T * data = allocator.reallocate(output->data, input->size * sizeof(T), allocator.state); \
      if (data == NULL) { \
        return false; \
      } \
      output->data = data; \
      if (!T ## __init_range(data, output->capacity, input->size)) { \
        return false; \
      } \
      output->capacity = input->size; \
    } \
    output->size = input->size; \
    bool ok = true; \
    for (size_t i = 0; ok && i < input->size; ++i) { \
      ok = T ## __copy(&input->data[i], &output->data[i]); \
    } \
    return ok; \
  }

VELMORA_HEAP_FUNCTIONS(velmora__srv__GetVisualTopics_Request)
VELMORA_SEQUENCE_FUNCTIONS(velmora__srv__GetVisualTopics_Request)
VELMORA_HEAP_FUNCTIONS(velmora__srv__GetVisualTopics_Response)
VELMORA_SEQUENCE_FUNCTIONS(velmora__srv__GetVisualTopics_Response)
