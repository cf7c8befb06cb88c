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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__STRUCT_H_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__STRUCT_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "rosidl_runtime_c/string.h"

#ifdef __cplusplus
extern "C"
{
#endif

/* The records hold no pointers into themselves: sequences move them bit for bit. */

typedef struct velmora__srv__GetVisualTopics_Request
{
  bool refresh;
} velmora__srv__GetVisualTopics_Request;

typedef struct velmora__srv__GetVisualTopics_Request__Sequence
{
  velmora__srv__GetVisualTopics_Request * data;
  /* Elements in use. */
  size_t size;
  /* Elements allocated; every one of them is initialised. */
  size_t capacity;
} velmora__srv__GetVisualTopics_Request__Sequence;

typedef struct velmora__srv__GetVisualTopics_Response
{
  rosidl_runtime_c__String__Sequence depth_image_topics;
  rosidl_runtime_c__String__Sequence rgb_image_topics;
  rosidl_runtime_c__String__Sequence camera_info_topics;
  rosidl_runtime_c__String__Sequence point_cloud_topics;
} velmora__srv__GetVisualTopics_Response;

typedef struct velmora__srv__GetVisualTopics_Response__Sequence
{
  velmora__srv__GetVisualTopics_Response * data;
  size_t size;
  size_t capacity;
} velmora__srv__GetVisualTopics_Response__Sequence;

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__STRUCT_H_ */
