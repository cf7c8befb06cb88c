/*
 * Describes a C service for introspection as its name plus the field layouts of its request and
 * response records.
 */
#ifndef ROSIDL_TYPESUPPORT_INTROSPECTION_C__SERVICE_INTROSPECTION_H_
#define ROSIDL_TYPESUPPORT_INTROSPECTION_C__SERVICE_INTROSPECTION_H_

#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/visibility_control.h"

#ifdef __cplusplus
extern "C"
{
#endif

/* What a service handle's `data` points to. */
typedef struct rosidl_typesupport_introspection_c__ServiceMembers_s
{
  const char * service_namespace_;
  const char * service_name_;
  /* Points straight at the record's description, with no handle between, whereas a nested message
     field holds a handle in its own members_. */
  const rosidl_typesupport_introspection_c__MessageMembers * request_members_;
  const rosidl_typesupport_introspection_c__MessageMembers * response_members_;
} rosidl_typesupport_introspection_c__ServiceMembers;

#ifdef __cplusplus
}
#endif

#endif  /* ROSIDL_TYPESUPPORT_INTROSPECTION_C__SERVICE_INTROSPECTION_H_ */
