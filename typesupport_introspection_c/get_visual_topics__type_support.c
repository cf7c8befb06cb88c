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

/*
 * Introspection of the GetVisualTopics C records, for code that serialises or
 * inspects messages by reflection.
 *
 * Naming: a message's tables and wrappers are
 *   velmora__srv__<Msg>__rosidl_typesupport_introspection_c__<Msg>_<what>,
 * the response's field accessors are
 *   velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__
 *     <kind>_function__GetVisualTopics_Response__<field>
 * and the service's tables are
 *   velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__
 *     GetVisualTopics_<what>.
 * Dispatchers look the getters up by symbol name, so every exported name is interface.
 */
#include <pthread.h>
#include <stdbool.h>
#include <stddef.h>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_runtime_c/string.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"

#include "velmora/srv/detail/get_visual_topics__functions.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"

// Describes the request and response C structs at run time, so that generic code can walk a
// message it has no compiled knowledge of. A getter returns a handle, whose data leads to a
// members record and from there to rows giving each field's name, type and offset, plus accessor
// functions where the field is a list. The accessors are thin exported wrappers over one shared
// set of string list helpers. Some pointers cannot be filled in statically, so the tables start
// incomplete and each getter completes its own before returning; a handle is therefore to be taken
// from its getter. The service getter goes through both message getters, so one call to it
// completes all three handles.
typedef rosidl_typesupport_introspection_c__MessageMember MessageMember;
typedef rosidl_typesupport_introspection_c__MessageMembers MessageMembers;
typedef rosidl_runtime_c__String String;
// The shared accessors below cast to this type without a check, so they fit just those fields that
// are string sequences. A field of another type needs helpers of its own.
typedef rosidl_runtime_c__String__Sequence StringList;
// These two names feed offsetof and sizeof in the tables, so offsets and record sizes follow the
// structs by themselves when a field moves. Names, type ids and the rows themselves do not: a new
// field needs a new row.
typedef velmora__srv__GetVisualTopics_Request Request;
typedef velmora__srv__GetVisualTopics_Response Response;

/*
 * Every getter call completes the pointers of its tables that it finds null. The first
 * completion of each table is a one-time initialisation: concurrent first callers wait
 * for it, and sanitizers see the order it makes, so callers may then read the tables
 * plainly. A pointer found null again later is stored again, with the same value.
 */
static void complete_identifier(const char ** slot)
{
  // The acquire load pairs with the release store below. Two threads that both see null here both
  // store the same pointer, so it does not matter which of them comes last.
  if (__atomic_load_n(slot, __ATOMIC_ACQUIRE) == NULL) {
    // The identifier is a variable defined in another library, and C does not accept its value in
    // a static initialiser. It has to be read at run time, which is why the slot starts as null.
    __atomic_store_n(slot, rosidl_typesupport_introspection_c__identifier, __ATOMIC_RELEASE);
  }
}

/* Calls the getter only while the slot is still null. */
static void complete_members(
  const MessageMembers ** slot, const rosidl_message_type_support_t * (*getter)(void))
{
  // The getter runs its own completion, so skipping it for a filled slot saves that work on later
  // calls. The slot is tested before the getter is called, never after.
  if (__atomic_load_n(slot, __ATOMIC_ACQUIRE) == NULL) {
    // The data of a message handle is untyped. The cast is right because both getters passed in
    // this file return handles whose data is the address of a MessageMembers record, set
    // statically and so never null here.
    __atomic_store_n(slot, (const MessageMembers *)getter()->data, __ATOMIC_RELEASE);
  }
}

// Each table needs a pthread_once_t of its own. The service's completion calls the message getters
// while its own pthread_once is still running; with one shared control those inner calls would
// wait for an initialisation that cannot end until they return.
static void complete_with_first_call_once(pthread_once_t * first_call, void (* complete)(void))
{
  (void)pthread_once(first_call, complete);
  // This second, unconditional call is what restores a pointer that has become null after the
  // first completion, since pthread_once never runs its function again. On the very first call the
  // completion thus runs twice in the same thread: the first run stores, the second finds the
  // slots filled and stores nothing. It also means that the slots are filled even if pthread_once
  // reports an error, so its result can be dropped.
  complete();
}

/* Field accessors: they get the list's own address, never the record's. */

static size_t string_list_size(const void * untyped_list)
{
  // A count of strings, not of octets, and not the capacity. It is the exclusive upper limit for
  // the index that the item helpers take.
  return ((const StringList *)untyped_list)->size;
}

// Gives the address of the element inside the list's buffer, not a copy. The index is not checked:
// for a list of 3 strings 0 to 2 are valid, and an empty list has no valid index. A resize frees
// the buffer, so an address taken before it must not be used after it.
static const void * string_list_item_const(const void * untyped_list, size_t index)
{
  const StringList * list = (const StringList *)untyped_list;
  return &list->data[index];
}

// The writable twin of the const version, with the same limits on index and lifetime. A caller may
// change the string in place through it; the string's own buffer should then be managed with the
// rosidl string functions, because the list's fini releases it with them.
static void * string_list_item(void * untyped_list, size_t index)
{
  StringList * list = (StringList *)untyped_list;
  return &list->data[index];
}

/* Copies the three fields only: both records then refer to one buffer. */
static void string_list_fetch(const void * untyped_list, size_t index, void * untyped_value)
{
  *(String *)untyped_value = *(const String *)string_list_item_const(untyped_list, index);
}

// The mirror image of fetch, with the same plain struct copy: the characters are not duplicated,
// and afterwards the element and the value refer to one buffer. The list's fini will release that
// buffer, so the value must not be finalised as well.
static void string_list_assign(void * untyped_list, size_t index, const void * untyped_value)
{
  *(String *)string_list_item(untyped_list, index) = *(const String *)untyped_value;
}

/* Every old string goes, whatever the new size: the list is rebuilt from empty strings. */
static bool string_list_rebuild(void * untyped_list, size_t size)
{
  StringList * list = untyped_list;
  // This has to come before init, which sets the list's fields without looking at what they held;
  // in the other order the old buffer and its strings would be lost. It leaves the list empty,
  // with a null buffer and zero size.
  rosidl_runtime_c__String__Sequence__fini(list);
  // With 3 strings in the list and a size of 5, the result is 5 empty strings, not the 3 old ones
  // and 2 new. A size of 0 gives an empty list and true. When memory runs out the result is false
  // and the list stays empty as fini left it; the old content is gone in that case too.
  return rosidl_runtime_c__String__Sequence__init(list, size);
}

// The wrappers from here on come in sets of six, one set for each response field. Their bodies do
// not mention the field, because the list's address arrives ready made; what ties a wrapper to its
// field is the row of the member table that names both. When a field is added, its set and its row
// must be added together.
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list)
{
  return string_list_size(untyped_list);
}

// Takes and returns const pointers so that a reader holding a const message can walk the list
// without casting constness away.
const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list, size_t index)
{
  return string_list_item_const(untyped_list, index);
}

// Has the same effect as the const getter but for callers that fill the message, typically after a
// resize has made the elements exist.
void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list, size_t index)
{
  return string_list_item(untyped_list, index);
}

// The value must point to room for one rosidl_runtime_c__String. Its former fields are overwritten
// without being read, so it need not be initialised first.
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list, size_t index, void * untyped_value)
{
  string_list_fetch(untyped_list, index, untyped_value);
}

// Writes to an element that already exists and never grows the list: the index must be below the
// current size, so a resize comes first when the list is too short.
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list, size_t index, const void * untyped_value)
{
  string_list_assign(untyped_list, index, untyped_value);
}

// The bool is the caller's sole sign that memory ran out. After false there are no elements to
// assign to, so the result must be checked before any index is used.
bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list, size_t size)
{
  return string_list_rebuild(untyped_list, size);
}

// The set for rgb_image_topics. It shares all its helpers with the set above, so a change in a
// string_list helper reaches every response field at once.
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list)
{
  return string_list_size(untyped_list);
}

const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list, size_t index)
{
  return string_list_item_const(untyped_list, index);
}

void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list, size_t index)
{
  return string_list_item(untyped_list, index);
}

// Cheap whatever the length of the topic name, since just the struct is copied; the price is that
// the fetched value is usable only as long as the list keeps that buffer.
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list, size_t index, void * untyped_value)
{
  string_list_fetch(untyped_list, index, untyped_value);
}

void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list, size_t index, const void * untyped_value)
{
  string_list_assign(untyped_list, index, untyped_value);
}

// Affects this one list. The other lists of the same response have their own buffers and sizes, so
// they may differ in length and one failed resize leaves the others as they were.
bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list, size_t size)
{
  return string_list_rebuild(untyped_list, size);
}

// The set for camera_info_topics. These functions have external linkage, unlike the static helpers
// they call, and their signatures must match the function pointer fields of the member row
// exactly, as they are stored there without casts.
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list)
{
  return string_list_size(untyped_list);
}

const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list, size_t index)
{
  return string_list_item_const(untyped_list, index);
}

void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list, size_t index)
{
  return string_list_item(untyped_list, index);
}

void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list, size_t index, void * untyped_value)
{
  string_list_fetch(untyped_list, index, untyped_value);
}

// The copy goes through String, so a value of any other string type, such as a plain char pointer,
// must not be passed even though the void pointer would let it compile.
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list, size_t index, const void * untyped_value)
{
  string_list_assign(untyped_list, index, untyped_value);
}

bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list, size_t size)
{
  return string_list_rebuild(untyped_list, size);
}

// The set for point_cloud_topics, the last field in the table.
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list)
{
  return string_list_size(untyped_list);
}

const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list, size_t index)
{
  return string_list_item_const(untyped_list, index);
}

void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list, size_t index)
{
  return string_list_item(untyped_list, index);
}

void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list, size_t index, void * untyped_value)
{
  string_list_fetch(untyped_list, index, untyped_value);
}

void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list, size_t index, const void * untyped_value)
{
  string_list_assign(untyped_list, index, untyped_value);
}

// Calling this with the current size is not a no-op: the list is rebuilt all the same and every
// string in it comes back empty.
bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list, size_t size)
{
  return string_list_rebuild(untyped_list, size);
}

/*
 * The members record's init has no result and no field declares a default, so every mode
 * is a plain __init and its result is dropped.
 */
void
velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_init_function(
  void * message_memory, enum rosidl_runtime_c__message_initialization mode)
{
  (void)mode;
  (void)velmora__srv__GetVisualTopics_Request__init(message_memory);
}

// The members record stores a function that takes a void pointer. This wrapper has exactly that
// type, so the typed __fini is never called through a pointer of a different function type; C
// converts the argument without a cast.
void
velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_fini_function(
  void * message_memory)
{
  velmora__srv__GetVisualTopics_Request__fini(message_memory);
}

void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_init_function(
  void * message_memory, enum rosidl_runtime_c__message_initialization mode)
{
  (void)mode;
  (void)velmora__srv__GetVisualTopics_Response__init(message_memory);
}

// The counterpart of the init wrapper above, and the step that releases the four lists with their
// strings. Pointers got from the accessors are dead after it.
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_fini_function(
  void * message_memory)
{
  velmora__srv__GetVisualTopics_Response__fini(message_memory);
}

/* Member tables, rows in field order. Fields not named are zero: nothing is bounded, no
 * member is nested and none has a default. */

static const MessageMember
  velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_member_array
[] = {
  {
    .name_ = "refresh",
    .type_id_ = rosidl_typesupport_introspection_c__ROS_TYPE_BOOLEAN,
    .offset_ = offsetof(Request, refresh),
    /* Read and written in place, at the record plus offset_: no accessors. */
  },
};

/* Unbounded lists of unbounded strings. */
static const MessageMember
  velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_member_array
[] = {
  {
    .name_ = "depth_image_topics",
    .type_id_ = rosidl_typesupport_introspection_c__ROS_TYPE_STRING,
    .is_array_ = true,
    .offset_ = offsetof(Response, depth_image_topics),
    .size_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__depth_image_topics,
    .get_const_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__depth_image_topics,
    .get_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__depth_image_topics,
    .fetch_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__depth_image_topics,
    .assign_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__depth_image_topics,
    .resize_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__depth_image_topics,
  },
  {
    .name_ = "rgb_image_topics",
    .type_id_ = rosidl_typesupport_introspection_c__ROS_TYPE_STRING,
    .is_array_ = true,
    .offset_ = offsetof(Response, rgb_image_topics),
    .size_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__rgb_image_topics,
    .get_const_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__rgb_image_topics,
    .get_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__rgb_image_topics,
    .fetch_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__rgb_image_topics,
    .assign_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__rgb_image_topics,
    .resize_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__rgb_image_topics,
  },
  {
    .name_ = "camera_info_topics",
    .type_id_ = rosidl_typesupport_introspection_c__ROS_TYPE_STRING,
    .is_array_ = true,
    .offset_ = offsetof(Response, camera_info_topics),
    .size_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__camera_info_topics,
    .get_const_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__camera_info_topics,
    .get_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__camera_info_topics,
    .fetch_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__camera_info_topics,
    .assign_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__camera_info_topics,
    .resize_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__camera_info_topics,
  },
  {
    .name_ = "point_cloud_topics",
    .type_id_ = rosidl_typesupport_introspection_c__ROS_TYPE_STRING,
    .is_array_ = true,
    .offset_ = offsetof(Response, point_cloud_topics),
    .size_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__point_cloud_topics,
    .get_const_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__point_cloud_topics,
    .get_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__point_cloud_topics,
    .fetch_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__point_cloud_topics,
    .assign_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__point_cloud_topics,
    .resize_function =
      velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__point_cloud_topics,
  },
};

/* GetVisualTopics_Request: members record, handle and getter; the getter fills in the
 * identifier. */

static const MessageMembers
  velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_members
  =
  {
  .message_namespace_ = "velmora__srv",
  .message_name_ = "GetVisualTopics_Request",
  .member_count_ =
    sizeof(
    velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_member_array)
    /
    sizeof(
    velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_member_array
    [0]),
  .size_of_ = sizeof(Request),
  .members_ =
    velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_member_array,
  .init_function =
    velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_init_function,
  .fini_function =
    velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_fini_function,
  };

// Not const, because the getter writes the identifier into it; the other two fields are addresses
// and can be set statically. The lookup function in func compares the requested identifier with
// the stored one, so the handle must not be used while that field is still null. Being static, it
// can be reached from other files through the getter alone.
static rosidl_message_type_support_t
  velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_type_support_handle
  =
  {
  .typesupport_identifier = NULL,
  .data =
    &
    velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_members,
  .func = get_message_typesupport_handle_function,
  };

// Guards the completion of the request handle and nothing else.
static pthread_once_t
  velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_first_call
  =
  PTHREAD_ONCE_INIT;

// pthread_once accepts a function without arguments, so the slot's address cannot be passed in and
// is fixed here instead.
static void
velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_complete(
  void)
{
  complete_identifier(
    &velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_type_support_handle.typesupport_identifier);
}

// Every call returns the same address, of an object with static storage: the caller must not free
// it and may keep it for as long as this library stays loaded.
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(
  void)
{
  // Must stay ahead of the return. Once it is done, this thread sees the identifier in place,
  // whether it stored the pointer itself or another thread did.
  complete_with_first_call_once(
    &velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_first_call,
    velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_complete);
  return &
         velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_message_type_support_handle;
}

/* GetVisualTopics_Response: members record, handle and getter; the getter fills in the
 * identifier. */

static const MessageMembers
  velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_members
  =
  {
  .message_namespace_ = "velmora__srv",
  .message_name_ = "GetVisualTopics_Response",
  .member_count_ =
    sizeof(
    velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_member_array)
    /
    sizeof(
    velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_member_array
    [0]),
  .size_of_ = sizeof(Response),
  .members_ =
    velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_member_array,
  .init_function =
    velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_init_function,
  .fini_function =
    velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_fini_function,
  };

// Same shape as the request's handle, with one difference further down: the record behind data
// leads to four rows instead of one. That count is computed from the array, so it follows the
// rows.
static rosidl_message_type_support_t
  velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_type_support_handle
  =
  {
  .typesupport_identifier = NULL,
  .data =
    &
    velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_members,
  .func = get_message_typesupport_handle_function,
  };

// Separate from the request's control, so the two messages can be completed in either order or at
// the same time by different threads.
static pthread_once_t
  velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_first_call
  =
  PTHREAD_ONCE_INIT;

// One slot is enough here: the response's rows hold no nested message, so there is no members
// pointer to look up at run time.
static void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_complete(
  void)
{
  complete_identifier(
    &velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_type_support_handle.typesupport_identifier);
}

// The symbol name is also written out in the dispatch table of the C++ type support's naming
// pattern only in its own variant; this C name is the one that C dispatchers resolve, so renaming
// it breaks the lookup without a compile error.
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(
  void)
{
  complete_with_first_call_once(
    &velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_first_call,
    velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_complete);
  return &
         velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_message_type_support_handle;
}

/* The service; the getter fills in the identifier and both members pointers. */

static rosidl_typesupport_introspection_c__ServiceMembers
  velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_service_members
  =
  {
  .service_namespace_ = "velmora__srv",
  .service_name_ = "GetVisualTopics",
  .request_members_ = NULL,
  .response_members_ = NULL,
  };

// The handle points at the service members record from the start, even while the two message
// pointers in that record are null. Completing the identifier alone would therefore not be enough:
// a reader could follow data to a null pointer.
static rosidl_service_type_support_t
  velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_service_type_support_handle
  =
  {
  .typesupport_identifier = NULL,
  .data =
    &
    velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_service_members,
  .func = get_service_typesupport_handle_function,
  };

// The outermost of the three controls: the message controls are entered while this one is running,
// never the other way round. Keeping that direction rules out a circular wait between threads.
static pthread_once_t
  velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_first_call
  =
  PTHREAD_ONCE_INIT;

// Fills three slots, each tested on its own, so a single one found null later is restored without
// touching the others.
static void
velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_complete(
  void)
{
  complete_identifier(
    &velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_service_type_support_handle.typesupport_identifier);
  // Taking the pointer through the request's getter, rather than from the static record directly,
  // also completes the request's handle as a side effect.
  complete_members(
    &velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_service_members.request_members_,
    rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request);
  // The getter must match the slot. Both have the same type, so swapping the request and response
  // getters would compile and describe each message with the other's fields.
  complete_members(
    &velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_service_members.response_members_,
    rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response);
}

const rosidl_service_type_support_t *
rosidl_typesupport_introspection_c__get_service_type_support_handle__velmora__srv__GetVisualTopics(
  void)
{
  // On a first call this stores the service identifier, then enters the request's and the
  // response's getters, each with its own first completion. The repeat that follows finds all
  // three slots filled and calls neither getter.
  complete_with_first_call_once(
    &velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_first_call,
    velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_complete);
  return &
         velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_service_type_support_handle;
}
