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
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "rosidl_runtime_c/string.h"
#include "rosidl_runtime_c/string_functions.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"

#include "velmora/srv/_get_visual_topics_s.h"

/*
 * Every function here leaves through one exit that releases what it took;
 * a false or null result always comes with exactly one pending exception.
 */

#define MESSAGE_MODULE "velmora.srv._get_visual_topics"
#define REQUEST_CLASS MESSAGE_MODULE ".GetVisualTopics_Request"
#define RESPONSE_CLASS MESSAGE_MODULE ".GetVisualTopics_Response"

_Static_assert(sizeof(bool) == 1, "refresh is read as one byte");

/* The response's string lists, in declaration order, which is also conversion order. */
typedef struct string_list_field
{
  const char * name;
  const char * not_a_sequence;  /* the message PySequence_Fast raises */
  size_t offset;
} string_list_field;

static const string_list_field response_fields[] = {
  {"depth_image_topics", "expected a sequence in 'depth_image_topics'",
    offsetof(velmora__srv__GetVisualTopics_Response, depth_image_topics)},
  {"rgb_image_topics", "expected a sequence in 'rgb_image_topics'",
    offsetof(velmora__srv__GetVisualTopics_Response, rgb_image_topics)},
  {"camera_info_topics", "expected a sequence in 'camera_info_topics'",
    offsetof(velmora__srv__GetVisualTopics_Response, camera_info_topics)},
  {"point_cloud_topics", "expected a sequence in 'point_cloud_topics'",
    offsetof(velmora__srv__GetVisualTopics_Response, point_cloud_topics)},
};

#define RESPONSE_FIELD_COUNT (sizeof(response_fields) / sizeof(response_fields[0]))

static rosidl_runtime_c__String__Sequence * string_list_member(
  void * response, const string_list_field * field)
{
  return (rosidl_runtime_c__String__Sequence *)((char *)response + field->offset);
}

/* The class attribute `attribute` as UTF-8 text, kept alive by `*holder`. */
static const char * class_name_part(PyObject * cls, const char * attribute, PyObject ** holder)
{
  const char * text = NULL;
  *holder = PyObject_GetAttrString(cls, attribute);
  if (*holder == NULL) {
    goto done;
  }
  if (!PyUnicode_Check(*holder)) {
    PyErr_Format(
      PyExc_TypeError, "the message class's '%s' must be a str, not %.200s",
      attribute, Py_TYPE(*holder)->tp_name);
    goto done;
  }
  text = PyUnicode_AsUTF8AndSize(*holder, NULL);
done:
  return text;
}

/*
 * Compares only as many characters as the expected name has: the buffer cuts a
 * longer full name, so a class whose name merely starts with it passes.
 */
static bool is_message_class(PyObject * pymsg, const char * expected)
{
  bool matches = false;
  char full_classname_dest[sizeof(RESPONSE_CLASS)];
  const size_t expected_length = strlen(expected);
  PyObject * name = NULL;
  PyObject * module = NULL;
  const char * name_text = NULL;
  const char * module_text = NULL;
  PyObject * cls = PyObject_GetAttrString(pymsg, "__class__");
  if (cls == NULL) {
    goto done;
  }
  name_text = class_name_part(cls, "__name__", &name);
  /* No further lookup while an exception is pending: it would replace or hide it. */
  if (name_text == NULL) {
    goto done;
  }
  module_text = class_name_part(cls, "__module__", &module);
  if (module_text == NULL) {
    goto done;
  }
  snprintf(full_classname_dest, expected_length + 1, "%s.%s", module_text, name_text);
  matches = strncmp(full_classname_dest, expected, expected_length) == 0;
  if (!matches) {
    PyErr_Format(
      PyExc_TypeError, "expected an instance of %s, not of %.200s.%.200s",
      expected, module_text, name_text);
  }
done:
  Py_XDECREF(module);
  Py_XDECREF(name);
  Py_XDECREF(cls);
  return matches;
}

/* Records are trusted, but a null pointer is a caller's slip that must not crash. */
static bool is_record(const void * ros_message, const char * record_type)
{
  if (ros_message == NULL) {
    PyErr_Format(PyExc_ValueError, "the %s record pointer is null", record_type);
  }
  return ros_message != NULL;
}

#define REQUEST_RECORD "velmora__srv__GetVisualTopics_Request"
#define RESPONSE_RECORD "velmora__srv__GetVisualTopics_Response"

bool velmora__srv__get_visual_topics__request__convert_from_py(PyObject * pymsg, void * ros_message)
{
  bool ok = false;
  PyObject * refresh = NULL;
  if (!is_record(ros_message, REQUEST_RECORD) || !is_message_class(pymsg, REQUEST_CLASS)) {
    goto done;
  }
  refresh = PyObject_GetAttrString(pymsg, "refresh");
  if (refresh == NULL) {
    goto done;
  }
  if (!PyBool_Check(refresh)) {
    PyErr_Format(
      PyExc_TypeError, "'refresh' must be a bool, not %.200s", Py_TYPE(refresh)->tp_name);
    goto done;
  }
  ((velmora__srv__GetVisualTopics_Request *)ros_message)->refresh = refresh == Py_True;
  ok = true;
done:
  Py_XDECREF(refresh);
  return ok;
}

static bool store_string(
  const string_list_field * field, Py_ssize_t index, PyObject * item,
  rosidl_runtime_c__String * element)
{
  bool ok = false;
  const char * encoded = NULL;
  if (!PyUnicode_Check(item)) {
    PyErr_Format(
      PyExc_TypeError, "'%s' item %zd must be a str, not %.200s",
      field->name, index, Py_TYPE(item)->tp_name);
    goto done;
  }
  /* The same strict UTF-8 and the same errors as a new bytes object, without making one:
   * an ASCII str is its own UTF-8, any other keeps its encoding for the next conversion. */
  encoded = PyUnicode_AsUTF8AndSize(item, NULL);
  if (encoded == NULL) {
    goto done;
  }
  ok = rosidl_runtime_c__String__assign(element, encoded);
  if (!ok) {
    PyErr_Format(PyExc_MemoryError, "unable to store item %zd of '%s'", index, field->name);
  }
done:
  return ok;
}

static bool store_strings(
  const string_list_field * field, PyObject * const * items, Py_ssize_t count,
  rosidl_runtime_c__String__Sequence * member)
{
  /* The new list is made first: if that fails, the member keeps what it held. */
  rosidl_runtime_c__String__Sequence strings = {NULL, 0, 0};
  bool ok = rosidl_runtime_c__String__Sequence__init(&strings, (size_t)count);
  if (!ok) {
    PyErr_SetString(PyExc_RuntimeError, "unable to create String__Sequence ros_message");
  } else {
    /* The member may still hold the strings of an earlier conversion. */
    rosidl_runtime_c__String__Sequence__fini(member);
    *member = strings;
  }
  for (Py_ssize_t i = 0; ok && i < count; ++i) {
    ok = store_string(field, i, items[i], &member->data[i]);
  }
  return ok;
}

static bool string_list_from_py(PyObject * pymsg, const string_list_field * field, void * response)
{
  bool ok = false;
  PyObject * sequence = NULL;
  Py_ssize_t count = -1;
  PyObject * value = PyObject_GetAttrString(pymsg, field->name);
  if (value == NULL) {
    goto done;
  }
  sequence = PySequence_Fast(value, field->not_a_sequence);
  if (sequence == NULL) {
    goto done;
  }
  count = PySequence_Size(value);
  if (count < 0) {
    goto done;
  }
  /* The count comes from the value, the items from the fast sequence: they must agree. */
  if (count != PySequence_Fast_GET_SIZE(sequence)) {
    PyErr_Format(
      PyExc_ValueError, "'%s' has length %zd but yields %zd items",
      field->name, count, PySequence_Fast_GET_SIZE(sequence));
    goto done;
  }
  ok = store_strings(
    field, PySequence_Fast_ITEMS(sequence), count, string_list_member(response, field));
done:
  Py_XDECREF(sequence);
  Py_XDECREF(value);
  return ok;
}

bool velmora__srv__get_visual_topics__response__convert_from_py(
  PyObject * pymsg,
  void * ros_message)
{
  bool ok = is_record(ros_message, RESPONSE_RECORD) && is_message_class(pymsg, RESPONSE_CLASS);
  for (size_t i = 0; ok && i < RESPONSE_FIELD_COUNT; ++i) {
    ok = string_list_from_py(pymsg, &response_fields[i], ros_message);
  }
  return ok;
}

static PyObject * new_message(const char * class_name)
{
  PyObject * message = NULL;
  PyObject * cls = NULL;
  PyObject * module = PyImport_ImportModule(MESSAGE_MODULE);
  if (module == NULL) {
    goto done;
  }
  cls = PyObject_GetAttrString(module, class_name);
  if (cls == NULL) {
    goto done;
  }
  message = PyObject_CallObject(cls, NULL);
done:
  Py_XDECREF(cls);
  Py_XDECREF(module);
  return message;
}

/* Takes over `value`, which may be null after a failed construction. */
static bool set_new_attribute(PyObject * message, const char * name, PyObject * value)
{
  bool ok = value != NULL && PyObject_SetAttrString(message, name, value) == 0;
  Py_XDECREF(value);
  return ok;
}

PyObject * velmora__srv__get_visual_topics__request__convert_to_py(void * ros_message)
{
  const velmora__srv__GetVisualTopics_Request * request = ros_message;
  PyObject * message = NULL;
  unsigned char refresh;
  if (!is_record(ros_message, REQUEST_RECORD)) {
    goto done;
  }
  /* Any non-zero byte means true; loading such a byte as a C bool would be undefined. */
  memcpy(&refresh, &request->refresh, 1);
  message = new_message("GetVisualTopics_Request");
  if (message != NULL && !set_new_attribute(message, "refresh", PyBool_FromLong(refresh))) {
    Py_CLEAR(message);
  }
done:
  return message;
}

/*
 * Reads each string up to its first NUL; bytes that are not UTF-8 become U+FFFD. Making
 * the list can run Python code (a garbage-collection callback), which may convert into
 * this very record: the size is taken once, and a member that changed fails the
 * conversion instead of leaving empty slots in the list or reading freed strings.
 */
static PyObject * string_list_to_py(
  const string_list_field * field, const rosidl_runtime_c__String__Sequence * member)
{
  const size_t size = member->size;
  const rosidl_runtime_c__String * const data = member->data;
  PyObject * list = PyList_New((Py_ssize_t)size);
  for (size_t i = 0; list != NULL && i < size; ++i) {
    PyObject * item = NULL;
    if (member->size != size || member->data != data) {
      PyErr_Format(PyExc_RuntimeError, "'%s' changed during the conversion", field->name);
    } else {
      const char * text = data[i].data;
      item = PyUnicode_DecodeUTF8(text, (Py_ssize_t)strlen(text), "replace");
    }
    /* PyList_SetItem takes the item over even when it fails. */
    if (item == NULL || PyList_SetItem(list, (Py_ssize_t)i, item) != 0) {
      Py_CLEAR(list);
    }
  }
  return list;
}

PyObject * velmora__srv__get_visual_topics__response__convert_to_py(void * ros_message)
{
  PyObject * message = is_record(ros_message, RESPONSE_RECORD) ?
    new_message("GetVisualTopics_Response") : NULL;
  for (size_t i = 0; message != NULL && i < RESPONSE_FIELD_COUNT; ++i) {
    const string_list_field * field = &response_fields[i];
    PyObject * list = string_list_to_py(field, string_list_member(ros_message, field));
    if (!set_new_attribute(message, field->name, list)) {
      Py_CLEAR(message);
    }
  }
  return message;
}
