#ifndef VELMORA__SRV__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_C_H_
#define VELMORA__SRV__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_C_H_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_interface/macros.h"

#ifdef __cplusplus
extern "C"
{
#endif

#if defined(__GNUC__) && __GNUC__ >= 4
#define VELMORA_TYPESUPPORT_C_PUBLIC __attribute__((visibility("default")))
#else
#define VELMORA_TYPESUPPORT_C_PUBLIC
#endif

/*
 * Handles of the package's C dispatcher: asked for a concrete identifier, their
 * `func` loads that type support's library and returns its handle.
 */

VELMORA_TYPESUPPORT_C_PUBLIC
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics_Request)(void);

VELMORA_TYPESUPPORT_C_PUBLIC
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics_Response)(void);

VELMORA_TYPESUPPORT_C_PUBLIC
const rosidl_service_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics)(void);

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_C_H_ */
