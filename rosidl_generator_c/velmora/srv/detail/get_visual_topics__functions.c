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

/*
 * Growth and element-wise copy of a sequence of T, through T's own __init, __fini and
 * __copy; growth moves elements bit for bit with `reallocate`. Also serves the response's
 * string lists: Debian's rosidl_runtime_c__String__Sequence__copy can leave a list with an
 * array and no capacity when growing it fails, which its finaliser refuses.
 */
#define VELMORA_SEQUENCE_GROWTH(T) \
  /* Initialises elements [begin, end); on a failure finalises, in descending \
   * order, those this call initialised. */ \
  static bool init_range_ ## T(T * data, size_t begin, size_t end) \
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
  /* Grows the array to exactly `capacity` initialised elements. On a failure it keeps \
   * its size, capacity and old elements; one that had no capacity is left empty. */ \
  static bool grow_ ## T(T ## __Sequence * array, size_t capacity) \
  { \
    rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
    T * data = allocator.reallocate(array->data, capacity * sizeof(T), allocator.state); \
    bool ok = data != NULL; \
    if (ok) { \
      ok = init_range_ ## T(data, array->capacity, capacity); \
      if (ok) { \
        array->capacity = capacity; \
      } else if (array->capacity == 0) { \
        allocator.deallocate(data, allocator.state); \
        data = NULL; \
      } \
      array->data = data; \
    } \
    return ok; \
  } \
 \
  /* Copies onto an initialised output; onto itself it has nothing to do. */ \
  static bool copy_elements_ ## T(const T ## __Sequence * input, T ## __Sequence * output) \
  { \
    if (input == output) { \
      return true; \
    } \
    if (output->capacity < input->size && !grow_ ## T(output, input->size)) { \
      return false; \
    } \
    output->size = input->size; \
    bool ok = true; \
    for (size_t i = 0; ok && i < input->size; ++i) { \
      ok = T ## __copy(&input->data[i], &output->data[i]); \
    } \
    return ok; \
  }

VELMORA_SEQUENCE_GROWTH(rosidl_runtime_c__String)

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
    ok = copy_elements_rosidl_runtime_c__String(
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
 * __copy.
 */
#define VELMORA_SEQUENCE_FUNCTIONS(T) \
  VELMORA_SEQUENCE_GROWTH(T) \
 \
  bool T ## __Sequence__init(T ## __Sequence * array, size_t size) \
  { \
    bool ok = array != NULL; \
    T * data = NULL; \
    if (ok && size > 0) { \
      rcutils_allocator_t allocator = rcutils_get_default_allocator(); \
      data = allocator.zero_allocate(size, sizeof(T), allocator.state); \
      ok = data != NULL; \
      if (ok && !init_range_ ## T(data, 0, size)) { \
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
    return copy_elements_ ## T(input, output); \
  }

VELMORA_HEAP_FUNCTIONS(velmora__srv__GetVisualTopics_Request)
VELMORA_SEQUENCE_FUNCTIONS(velmora__srv__GetVisualTopics_Request)
VELMORA_HEAP_FUNCTIONS(velmora__srv__GetVisualTopics_Response)
VELMORA_SEQUENCE_FUNCTIONS(velmora__srv__GetVisualTopics_Response)
