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

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <stdbool.h>
#include <stdint.h>

#include "velmora/srv/_get_visual_topics_s.h"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"

/*
 * The Python client library takes everything it needs from this module's
 * capsules: record constructors and destructors, converters, and the handles
 * of the package's C dispatcher. The capsules own nothing.
 */

#define VELMORA_PY_PUBLIC __attribute__((visibility("default")))

/* The module's interface: the interpreter calls PyInit, rclpy the registrations. */
VELMORA_PY_PUBLIC
int8_t _register_msg_type__srv__get_visual_topics__request(PyObject * module);
VELMORA_PY_PUBLIC
int8_t _register_msg_type__srv__get_visual_topics__response(PyObject * module);
VELMORA_PY_PUBLIC
int8_t _register_srv_type__srv__get_visual_topics(PyObject * module);
PyMODINIT_FUNC PyInit_velmora_s__rosidl_typesupport_fastrtps_c(void);

static PyMethodDef velmora__methods[] = {
  {NULL, NULL, 0, NULL},
};

static struct PyModuleDef velmora__module = {
  PyModuleDef_HEAD_INIT,
  "_velmora_support",
  "_velmora_doc",
  -1,
  velmora__methods,
  NULL,
  NULL,
  NULL,
  NULL,
};

/* The client library calls these with untyped record pointers. */
#define RECORD_WRAPPERS(stem, Record) \
  static void * velmora__srv__get_visual_topics__ ## stem ## __create_ros_message(void) \
  { \
    return velmora__srv__ ## Record ## __create(); \
  } \
  static void velmora__srv__get_visual_topics__ ## stem ## __destroy_ros_message(void * raw) \
  { \
    velmora__srv__ ## Record ## __destroy(raw); \
  }

RECORD_WRAPPERS(request, GetVisualTopics_Request)
RECORD_WRAPPERS(response, GetVisualTopics_Response)

/* One message's five capsules, in registration order. */
typedef struct message_capsules
{
  const char * create_name;
  void * (*create)(void);
  const char * destroy_name;
  void (* destroy)(void *);
  const char * convert_from_py_name;
  bool (* convert_from_py)(PyObject *, void *);
  const char * convert_to_py_name;
  PyObject * (*convert_to_py)(void *);
  const char * type_support_name;
  const rosidl_message_type_support_t * (*type_support)(void);
} message_capsules;

#define MESSAGE_CAPSULES(stem, Record) \
  { \
    "create_ros_message_msg__srv__get_visual_topics__" #stem, \
    velmora__srv__get_visual_topics__ ## stem ## __create_ros_message, \
    "destroy_ros_message_msg__srv__get_visual_topics__" #stem, \
    velmora__srv__get_visual_topics__ ## stem ## __destroy_ros_message, \
    "convert_from_py_msg__srv__get_visual_topics__" #stem, \
    velmora__srv__get_visual_topics__ ## stem ## __convert_from_py, \
    "convert_to_py_msg__srv__get_visual_topics__" #stem, \
    velmora__srv__get_visual_topics__ ## stem ## __convert_to_py, \
    "type_support_msg__srv__get_visual_topics__" #stem, \
    ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(rosidl_typesupport_c, velmora, srv, Record), \
  }

static const message_capsules request_capsules = MESSAGE_CAPSULES(request, GetVisualTopics_Request);
static const message_capsules response_capsules =
  MESSAGE_CAPSULES(response, GetVisualTopics_Response);

/* Python refuses a capsule around a null pointer, so a null handle fails here too. */
static int8_t add_capsule(PyObject * module, const char * name, const void * pointer)
{
  int8_t status = -1;
  PyObject * capsule = PyCapsule_New((void *)pointer, NULL, NULL);
  if (capsule != NULL) {
    status = (int8_t)PyModule_AddObject(module, name, capsule);
    if (status != 0) {
      Py_DECREF(capsule);
    }
  }
  return status;
}

/* The handle getter runs only when its own capsule is made, after the other four. */
static int8_t register_message(PyObject * module, const message_capsules * capsules)
{
  int8_t status = add_capsule(module, capsules->create_name, (const void *)capsules->create);
  if (status == 0) {
    status = add_capsule(module, capsules->destroy_name, (const void *)capsules->destroy);
  }
  if (status == 0) {
    status = add_capsule(
      module, capsules->convert_from_py_name, (const void *)capsules->convert_from_py);
  }
  if (status == 0) {
    status = add_capsule(
      module, capsules->convert_to_py_name, (const void *)capsules->convert_to_py);
  }
  if (status == 0) {
    status = add_capsule(module, capsules->type_support_name, capsules->type_support());
  }
  return status;
}

VELMORA_PY_PUBLIC
int8_t _register_msg_type__srv__get_visual_topics__request(PyObject * module)
{
  return register_message(module, &request_capsules);
}

VELMORA_PY_PUBLIC
int8_t _register_msg_type__srv__get_visual_topics__response(PyObject * module)
{
  return register_message(module, &response_capsules);
}

VELMORA_PY_PUBLIC
int8_t _register_srv_type__srv__get_visual_topics(PyObject * module)
{
  return add_capsule(
    module, "type_support_srv__srv__get_visual_topics",
    rosidl_typesupport_c__get_service_type_support_handle__velmora__srv__GetVisualTopics());
}

PyMODINIT_FUNC PyInit_velmora_s__rosidl_typesupport_fastrtps_c(void)
{
  PyObject * module = PyModule_Create2(&velmora__module, PYTHON_API_VERSION);
  if (module != NULL &&
    (_register_msg_type__srv__get_visual_topics__request(module) != 0 ||
    _register_msg_type__srv__get_visual_topics__response(module) != 0 ||
    _register_srv_type__srv__get_visual_topics(module) != 0))
  {
    /* The capsules already attached go with the module. */
    Py_CLEAR(module);
  }
  return module;
}
