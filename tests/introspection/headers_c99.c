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

/* The introspection headers, the stand-ins' and ours, must build as strict C99. */
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"
#include "rosidl_typesupport_introspection_c/visibility_control.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"

const rosidl_typesupport_introspection_c__ServiceMembers * velmora_headers_c99_probe(
  const rosidl_service_type_support_t * handle);

const rosidl_typesupport_introspection_c__ServiceMembers * velmora_headers_c99_probe(
  const rosidl_service_type_support_t * handle)
{
  enum rosidl_typesupport_introspection_c_field_types boolean =
    rosidl_typesupport_introspection_c__ROS_TYPE_BOOL;
  const rosidl_typesupport_introspection_c__ServiceMembers * service = handle->data;
  return service->request_members_->members_[0].type_id_ == boolean ? service : NULL;
}
