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

#ifndef VELMORA__SRV___GET_VISUAL_TOPICS_S_H_
#define VELMORA__SRV___GET_VISUAL_TOPICS_S_H_

#include <Python.h>
#include <stdbool.h>

#ifdef __cplusplus
extern "C"
{
#endif

#if defined(__GNUC__) && __GNUC__ >= 4
#define VELMORA_GENERATOR_PY_PUBLIC __attribute__((visibility("default")))
#else
#define VELMORA_GENERATOR_PY_PUBLIC
#endif

/*
 * Converters between the Python messages of velmora.srv._get_visual_topics and
 * the C records. Callers hold the interpreter lock. convert_from_py fills an
 * initialised record (from __init or __create); convert_to_py returns a new
 * reference. Failures leave one Python exception pending and return false/null.
 */

VELMORA_GENERATOR_PY_PUBLIC
bool velmora__srv__get_visual_topics__request__convert_from_py(
  PyObject * pymsg,
  void * ros_message);

VELMORA_GENERATOR_PY_PUBLIC
PyObject * velmora__srv__get_visual_topics__request__convert_to_py(void * ros_message);

VELMORA_GENERATOR_PY_PUBLIC
bool velmora__srv__get_visual_topics__response__convert_from_py(
  PyObject * pymsg,
  void * ros_message);

VELMORA_GENERATOR_PY_PUBLIC
PyObject * velmora__srv__get_visual_topics__response__convert_to_py(void * ros_message);

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV___GET_VISUAL_TOPICS_S_H_ */
