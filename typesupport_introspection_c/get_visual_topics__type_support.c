/*
 * Introspection of the GetVisualTopics C records, for code that serialises or
 * inspects messages by reflection.
 *
 * Naming: a message's tables and wrappers are
 *   velmora__srv__<Msg>__rosidl_typesupport_introspection_c__<Msg>_<what>      (NAME)
 * the response's field accessors are
 *   velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__
 *     <kind>_function__GetVisualTopics_Response__<field>                       (ACCESSOR)
 * and the service's tables are
 *   velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__
 *     GetVisualTopics_<what>                                                   (SERVICE_NAME).
 * Dispatchers look the getters up by symbol name, so every exported name is interface.
 */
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

#include "velmora/msg/rosidl_typesupport_introspection_c__visibility_control.h"
#include "velmora/srv/detail/get_visual_topics__functions.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"

#define EXPORT ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora

#define NAME(MSG, WHAT) \
  velmora__srv__##MSG##__rosidl_typesupport_introspection_c__##MSG##_##WHAT
#define ACCESSOR(KIND, FIELD) \
  velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__##KIND##_function__GetVisualTopics_Response__##FIELD
#define SERVICE_NAME(WHAT) \
  velmora__srv__detail__get_visual_topics__rosidl_typesupport_introspection_c__GetVisualTopics_##WHAT
#define MESSAGE_GETTER(MSG) \
  ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(rosidl_typesupport_introspection_c, velmora, srv, MSG)
#define SERVICE_GETTER \
  ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(rosidl_typesupport_introspection_c, velmora, srv, GetVisualTopics)

/* The response's lists, in declaration order. */
#define RESPONSE_STRING_LISTS(X) \
  X(depth_image_topics) \
  X(rgb_image_topics) \
  X(camera_info_topics) \
  X(point_cloud_topics)

typedef rosidl_typesupport_introspection_c__MessageMembers MessageMembers;
typedef rosidl_runtime_c__String String;
typedef rosidl_runtime_c__String__Sequence StringList;

/*
 * The getters fill null pointers of the tables on first use, possibly from
 * several threads at once. The compare-exchange lets exactly one call write;
 * its acquire, on success and on failure alike, orders every later plain read
 * of the pointer after that write.
 */
#define STORE_ONCE(slot, value) \
  do { \
    __typeof__(*(slot)) expected_ = NULL; \
    __atomic_compare_exchange_n((slot), &expected_, (value), false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE); \
  } while (0)

#define IS_UNSET(slot) (__atomic_load_n((slot), __ATOMIC_ACQUIRE) == NULL)

static void complete_identifier(const char ** slot)
{
  if (IS_UNSET(slot)) {
    STORE_ONCE(slot, rosidl_typesupport_introspection_c__identifier);
  }
}

/* Calls the getter only while the slot is still null. */
static void complete_members(
  const MessageMembers ** slot, const rosidl_message_type_support_t * (*getter)(void))
{
  if (IS_UNSET(slot)) {
    const MessageMembers * members = getter()->data;
    STORE_ONCE(slot, members);
  }
}

/* Field accessors: they get the list's own address, never the record's. */

static size_t string_list_size(const void * untyped_list)
{
  return ((const StringList *)untyped_list)->size;
}

static const void * string_list_item_const(const void * untyped_list, size_t index)
{
  return &((const StringList *)untyped_list)->data[index];
}

static void * string_list_item(void * untyped_list, size_t index)
{
  return &((StringList *)untyped_list)->data[index];
}

/* Copies the three fields only: both records then refer to one buffer. */
static void share_string(void * untyped_destination, const void * untyped_source)
{
  *(String *)untyped_destination = *(const String *)untyped_source;
}

/* Every old string goes, whatever the new size: the list is rebuilt from empty strings. */
static bool string_list_rebuild(void * untyped_list, size_t size)
{
  StringList * list = untyped_list;
  rosidl_runtime_c__String__Sequence__fini(list);
  return rosidl_runtime_c__String__Sequence__init(list, size);
}

#define STRING_LIST_ACCESSORS(FIELD) \
  EXPORT size_t ACCESSOR(size, FIELD)(const void * untyped_list) \
  { \
    return string_list_size(untyped_list); \
  } \
  EXPORT const void * ACCESSOR(get_const, FIELD)(const void * untyped_list, size_t index) \
  { \
    return string_list_item_const(untyped_list, index); \
  } \
  EXPORT void * ACCESSOR(get, FIELD)(void * untyped_list, size_t index) \
  { \
    return string_list_item(untyped_list, index); \
  } \
  EXPORT void ACCESSOR(fetch, FIELD)(const void * untyped_list, size_t index, void * untyped_value) \
  { \
    share_string(untyped_value, ACCESSOR(get_const, FIELD)(untyped_list, index)); \
  } \
  EXPORT void ACCESSOR(assign, FIELD)(void * untyped_list, size_t index, const void * untyped_value) \
  { \
    share_string(ACCESSOR(get, FIELD)(untyped_list, index), untyped_value); \
  } \
  EXPORT bool ACCESSOR(resize, FIELD)(void * untyped_list, size_t size) \
  { \
    return string_list_rebuild(untyped_list, size); \
  }

RESPONSE_STRING_LISTS(STRING_LIST_ACCESSORS)

/*
 * The members record's init has no result and no field declares a default,
 * so every mode is a plain __init and its result is dropped.
 */
#define LIFECYCLE_WRAPPERS(MSG) \
  EXPORT void NAME(MSG, init_function)( \
    void * message_memory, enum rosidl_runtime_c__message_initialization mode) \
  { \
    (void)mode; \
    (void)velmora__srv__##MSG##__init(message_memory); \
  } \
  EXPORT void NAME(MSG, fini_function)(void * message_memory) \
  { \
    velmora__srv__##MSG##__fini(message_memory); \
  }

LIFECYCLE_WRAPPERS(GetVisualTopics_Request)
LIFECYCLE_WRAPPERS(GetVisualTopics_Response)

/* Member tables */

static const rosidl_typesupport_introspection_c__MessageMember
  NAME(GetVisualTopics_Request, message_member_array)[] = {
  {
    .name_ = "refresh",
    .type_id_ = rosidl_typesupport_introspection_c__ROS_TYPE_BOOLEAN,
    .string_upper_bound_ = 0,
    .members_ = NULL,
    .is_array_ = false,
    .array_size_ = 0,
    .is_upper_bound_ = false,
    .offset_ = offsetof(velmora__srv__GetVisualTopics_Request, refresh),
    .default_value_ = NULL,
    /* Read and written in place, at the record plus offset_. */
    .size_function = NULL,
    .get_const_function = NULL,
    .get_function = NULL,
    .fetch_function = NULL,
    .assign_function = NULL,
    .resize_function = NULL,
  },
};

/* An unbounded list of unbounded strings. */
#define STRING_LIST_MEMBER(FIELD) \
  { \
    .name_ = #FIELD, \
    .type_id_ = rosidl_typesupport_introspection_c__ROS_TYPE_STRING, \
    .string_upper_bound_ = 0, \
    .members_ = NULL, \
    .is_array_ = true, \
    .array_size_ = 0, \
    .is_upper_bound_ = false, \
    .offset_ = offsetof(velmora__srv__GetVisualTopics_Response, FIELD), \
    .default_value_ = NULL, \
    .size_function = ACCESSOR(size, FIELD), \
    .get_const_function = ACCESSOR(get_const, FIELD), \
    .get_function = ACCESSOR(get, FIELD), \
    .fetch_function = ACCESSOR(fetch, FIELD), \
    .assign_function = ACCESSOR(assign, FIELD), \
    .resize_function = ACCESSOR(resize, FIELD), \
  },

static const rosidl_typesupport_introspection_c__MessageMember
  NAME(GetVisualTopics_Response, message_member_array)[] = {
  RESPONSE_STRING_LISTS(STRING_LIST_MEMBER)
};

/* Members record, handle and getter of one message; the getter fills in the identifier. */
#define MESSAGE_TYPE_SUPPORT(MSG) \
  static const MessageMembers NAME(MSG, message_members) = { \
    .message_namespace_ = "velmora__srv", \
    .message_name_ = #MSG, \
    .member_count_ = \
      sizeof(NAME(MSG, message_member_array)) / sizeof(NAME(MSG, message_member_array)[0]), \
    .size_of_ = sizeof(velmora__srv__##MSG), \
    .members_ = NAME(MSG, message_member_array), \
    .init_function = NAME(MSG, init_function), \
    .fini_function = NAME(MSG, fini_function), \
  }; \
  static rosidl_message_type_support_t NAME(MSG, message_type_support_handle) = { \
    .typesupport_identifier = NULL, \
    .data = &NAME(MSG, message_members), \
    .func = get_message_typesupport_handle_function, \
  }; \
  EXPORT const rosidl_message_type_support_t * MESSAGE_GETTER(MSG)(void) \
  { \
    complete_identifier(&NAME(MSG, message_type_support_handle).typesupport_identifier); \
    return &NAME(MSG, message_type_support_handle); \
  }

MESSAGE_TYPE_SUPPORT(GetVisualTopics_Request)
MESSAGE_TYPE_SUPPORT(GetVisualTopics_Response)

/* Service; the getter fills in the identifier and both members pointers. */

static rosidl_typesupport_introspection_c__ServiceMembers SERVICE_NAME(service_members) = {
  .service_namespace_ = "velmora__srv",
  .service_name_ = "GetVisualTopics",
  .request_members_ = NULL,
  .response_members_ = NULL,
};

static rosidl_service_type_support_t SERVICE_NAME(service_type_support_handle) = {
  .typesupport_identifier = NULL,
  .data = &SERVICE_NAME(service_members),
  .func = get_service_typesupport_handle_function,
};

EXPORT const rosidl_service_type_support_t * SERVICE_GETTER(void)
{
  complete_identifier(&SERVICE_NAME(service_type_support_handle).typesupport_identifier);
  complete_members(
    &SERVICE_NAME(service_members).request_members_, MESSAGE_GETTER(GetVisualTopics_Request));
  complete_members(
    &SERVICE_NAME(service_members).response_members_, MESSAGE_GETTER(GetVisualTopics_Response));
  return &SERVICE_NAME(service_type_support_handle);
}
