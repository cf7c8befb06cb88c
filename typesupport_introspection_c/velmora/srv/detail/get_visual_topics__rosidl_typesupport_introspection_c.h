#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_interface/macros.h"
#include "velmora/msg/rosidl_typesupport_introspection_c__visibility_control.h"

#ifdef __cplusplus
extern "C"
{
#endif

/*
 * Handles whose `data` is a rosidl_typesupport_introspection_c__MessageMembers
 * (or, for the service, __ServiceMembers) describing the C records. They live as
 * long as the library; every call returns the same address.
 */

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_introspection_c, velmora, srv, GetVisualTopics_Request)(void);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_introspection_c, velmora, srv, GetVisualTopics_Response)(void);

/* Also completes the handles of both messages. */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const rosidl_service_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
  rosidl_typesupport_introspection_c, velmora, srv, GetVisualTopics)(void);

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_ */
