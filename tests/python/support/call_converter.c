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

#include "rosidl_runtime_c/string.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rcutils/testing/fault_injection.h"

/*
 * Calls a converter capsule's function the way the client library does and reports
 * (result, pending exception) as a tuple, so tests see both: ctypes alone would
 * raise the exception and hide the result. Called through ctypes.PyDLL (GIL held).
 */

#define TEST_PUBLIC __attribute__((visibility("default")))

typedef bool (* convert_from_py_t)(PyObject *, void *);
typedef PyObject * (* convert_to_py_t)(void *);

TEST_PUBLIC PyObject * velmora_test_convert_from_py(
  void * function, PyObject * message,
  void * record);
TEST_PUBLIC PyObject * velmora_test_convert_to_py(void * function, void * record);
TEST_PUBLIC PyObject * velmora_test_convert_from_py_failing_at(
  void * function, PyObject * message, void * record, int64_t n);
TEST_PUBLIC PyObject * velmora_test_convert_to_py_failing_at(
  void * function, void * record,
  int64_t n);
TEST_PUBLIC bool velmora_test_store_strings(
  rosidl_runtime_c__String__Sequence * member, const char * const * texts,
  const size_t * lengths, size_t count);
TEST_PUBLIC void velmora_test_fail_rosidl_check_after(int64_t count);

/* Takes over `result`; the pending exception, if any, is taken off the interpreter. */
static PyObject * outcome(PyObject * result)
{
  PyObject * type = NULL;
  PyObject * value = NULL;
  PyObject * traceback = NULL;
  PyErr_Fetch(&type, &value, &traceback);
  PyErr_NormalizeException(&type, &value, &traceback);
  PyObject * pair = Py_BuildValue("(OO)", result, value != NULL ? value : Py_None);
  Py_XDECREF(type);
  Py_XDECREF(value);
  Py_XDECREF(traceback);
  Py_DECREF(result);
  return pair;
}

TEST_PUBLIC PyObject * velmora_test_convert_from_py(
  void * function, PyObject * message,
  void * record)
{
  bool ok = ((convert_from_py_t)function)(message, record);
  return outcome(PyBool_FromLong(ok));
}

TEST_PUBLIC PyObject * velmora_test_convert_to_py(void * function, void * record)
{
  PyObject * message = ((convert_to_py_t)function)(record);
  return outcome(message != NULL ? message : Py_NewRef(Py_None));
}

/* The allocation-failure interposer, when the process has it preloaded. */
extern void velmora_fail_alloc_at(int64_t n) __attribute__((weak));
extern int64_t velmora_fail_alloc_off(void) __attribute__((weak));
extern int velmora_fail_alloc_fired(void) __attribute__((weak));

/* (outcome, whether the armed allocation failed); the outcome taken over. */
static PyObject * armed_outcome(PyObject * pair, int fired)
{
  PyObject * triple = pair != NULL ? Py_BuildValue("(OO)", pair, fired ? Py_True : Py_False) : NULL;
  Py_XDECREF(pair);
  return triple;
}

/* The two calls above with allocation n of the conversion itself failing. */
TEST_PUBLIC PyObject * velmora_test_convert_from_py_failing_at(
  void * function, PyObject * message, void * record, int64_t n)
{
  velmora_fail_alloc_at(n);
  bool ok = ((convert_from_py_t)function)(message, record);
  int fired = velmora_fail_alloc_fired();
  velmora_fail_alloc_off();
  return armed_outcome(outcome(PyBool_FromLong(ok)), fired);
}

TEST_PUBLIC PyObject * velmora_test_convert_to_py_failing_at(
  void * function, void * record, int64_t n)
{
  velmora_fail_alloc_at(n);
  PyObject * message = ((convert_to_py_t)function)(record);
  int fired = velmora_fail_alloc_fired();
  velmora_fail_alloc_off();
  return armed_outcome(outcome(message != NULL ? message : Py_NewRef(Py_None)), fired);
}

/* Writes bytes the converters would never produce (invalid UTF-8, embedded NUL). */
TEST_PUBLIC bool velmora_test_store_strings(
  rosidl_runtime_c__String__Sequence * member, const char * const * texts,
  const size_t * lengths, size_t count)
{
  rosidl_runtime_c__String__Sequence__fini(member);
  bool ok = rosidl_runtime_c__String__Sequence__init(member, count);
  for (size_t i = 0; ok && i < count; ++i) {
    ok = rosidl_runtime_c__String__assignn(&member->data[i], texts[i], lengths[i]);
  }
  return ok;
}

TEST_PUBLIC void velmora_test_fail_rosidl_check_after(int64_t count)
{
  rcutils_fault_injection_set_count(count);
}
