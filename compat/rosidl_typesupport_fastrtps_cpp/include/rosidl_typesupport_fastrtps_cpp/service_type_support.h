/*
 * Describes a service for Fast DDS as its name plus one message handle per direction.
 */
#ifndef ROSIDL_TYPESUPPORT_FASTRTPS_CPP__SERVICE_TYPE_SUPPORT_H_
#define ROSIDL_TYPESUPPORT_FASTRTPS_CPP__SERVICE_TYPE_SUPPORT_H_

#include "rosidl_runtime_c/message_type_support_struct.h"

typedef struct service_type_support_callbacks_t
{
  const char * service_namespace_;
  const char * service_name_;
  // A handle rather than a callbacks table, which is the `data` of the Fast DDS handle.
  const rosidl_message_type_support_t * request_members_;
  const rosidl_message_type_support_t * response_members_;
} service_type_support_callbacks_t;

#endif  // ROSIDL_TYPESUPPORT_FASTRTPS_CPP__SERVICE_TYPE_SUPPORT_H_
