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

// The Python converters of the response against the floor of the same string work done by
// CPython's own C loops, with the message class's attribute stores and reads measured apart.

#include <Python.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../cdr/payload.hpp"
#include "velmora/srv/detail/get_visual_topics__functions.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"

extern "C" {
bool velmora__srv__get_visual_topics__response__convert_from_py(
  PyObject * pymsg,
  void * ros_message);
PyObject * velmora__srv__get_visual_topics__response__convert_to_py(void * ros_message);
}

namespace
{

using velmora_bench::PayloadShape;
using velmora_bench::TopicLists;

const char * const kFields[] = {
  "depth_image_topics", "rgb_image_topics", "camera_info_topics", "point_cloud_topics"};

// A benchmark that cannot go on: Python's error is printed and the run stops.
PyObject * checked(PyObject * object, const char * what)
{
  if (object == nullptr) {
    PyErr_Print();
    std::fprintf(stderr, "py_bench: %s failed\n", what);
    std::exit(1);
  }
  return object;
}

// An owned reference.
class Ref
{
public:
  explicit Ref(PyObject * object, const char * what = "a Python call")
  : object_(checked(object, what)) {}
  Ref(Ref && other) noexcept
  : object_(other.object_) {other.object_ = nullptr;}
  Ref(const Ref &) = delete;
  Ref & operator=(const Ref &) = delete;
  ~Ref() {Py_XDECREF(object_);}
  PyObject * get() const {return object_;}

private:
  PyObject * object_;
};

PyObject * response_class()
{
  static PyObject * cls = checked(
    PyObject_GetAttrString(
      Ref(PyImport_ImportModule("velmora.srv._get_visual_topics"), "import").get(),
      "GetVisualTopics_Response"), "the response class");
  return cls;
}

// The payload as four Python lists, of str or of their UTF-8 bytes.
Ref python_lists(const TopicLists & lists, bool as_bytes)
{
  Ref result(PyTuple_New(4));
  for (size_t field = 0; field < lists.size(); ++field) {
    PyObject * list = checked(PyList_New(static_cast<Py_ssize_t>(lists[field].size())), "a list");
    for (size_t i = 0; i < lists[field].size(); ++i) {
      const std::string & text = lists[field][i];
      const auto size = static_cast<Py_ssize_t>(text.size());
      PyList_SET_ITEM(
        list, static_cast<Py_ssize_t>(i), checked(
          as_bytes ?
          PyBytes_FromStringAndSize(text.data(), size) :
          PyUnicode_DecodeUTF8(text.data(), size, "strict"), "a string"));
    }
    PyTuple_SET_ITEM(result.get(), static_cast<Py_ssize_t>(field), list);
  }
  return result;
}

Ref response_object(const Ref & lists)
{
  Ref response(PyObject_CallNoArgs(response_class()), "the response");
  for (size_t field = 0; field < 4; ++field) {
    checked(
      PyObject_SetAttrString(
        response.get(), kFields[field],
        PyTuple_GET_ITEM(lists.get(), field)) == 0 ? Py_None : nullptr, "an attribute store");
  }
  return response;
}

// A function of the four lists, defined in Python.
Ref python_function(const char * name, const char * source)
{
  Ref globals(PyDict_New());
  Ref ran(PyRun_String(source, Py_file_input, globals.get(), globals.get()), name);
  return Ref(Py_NewRef(PyDict_GetItemString(globals.get(), name)), name);
}

void count_elements(benchmark::State & state, const TopicLists & lists)
{
  velmora_bench::count_elements(state, lists);
}

void py_convert_from_py(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  Ref response = response_object(python_lists(lists, false));
  velmora__srv__GetVisualTopics_Response record{};
  velmora__srv__GetVisualTopics_Response__init(&record);
  for (auto _ : state) {
    checked(
      velmora__srv__get_visual_topics__response__convert_from_py(response.get(), &record) ?
      Py_None : nullptr, "convert_from_py");
  }
  velmora__srv__GetVisualTopics_Response__fini(&record);
  count_elements(state, lists);
}

void py_convert_to_py(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  Ref response = response_object(python_lists(lists, false));
  velmora__srv__GetVisualTopics_Response record{};
  velmora__srv__GetVisualTopics_Response__init(&record);
  velmora__srv__get_visual_topics__response__convert_from_py(response.get(), &record);
  for (auto _ : state) {
    Ref converted(velmora__srv__get_visual_topics__response__convert_to_py(&record),
      "convert_to_py");
  }
  velmora__srv__GetVisualTopics_Response__fini(&record);
  count_elements(state, lists);
}

// What convert_from_py reads through the message class: its identity and the four lists.
void py_attributes_from_py(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  Ref response = response_object(python_lists(lists, false));
  for (auto _ : state) {
    Ref cls(PyObject_GetAttrString(response.get(), "__class__"));
    Ref name(PyObject_GetAttrString(cls.get(), "__name__"));
    Ref module(PyObject_GetAttrString(cls.get(), "__module__"));
    for (const char * field : kFields) {
      Ref value(PyObject_GetAttrString(response.get(), field));
    }
  }
  count_elements(state, lists);
}

// What convert_to_py stores through the message class: a new object and its four lists.
void py_attributes_to_py(benchmark::State & state, PayloadShape shape)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  Ref values = python_lists(lists, false);
  for (auto _ : state) {
    Ref module(PyImport_ImportModule("velmora.srv._get_visual_topics"));
    Ref fresh(PyObject_CallNoArgs(response_class()));
    for (size_t field = 0; field < 4; ++field) {
      checked(
        PyObject_SetAttrString(
          fresh.get(), kFields[field],
          PyTuple_GET_ITEM(values.get(), field)) == 0 ? Py_None : nullptr, "an attribute store");
    }
  }
  count_elements(state, lists);
}

// The string work alone, by CPython's own C loops over the same items: `source` defines a
// Python function `name` of the four lists, given as str or as their UTF-8 bytes.
void string_work_floor(
  benchmark::State & state, PayloadShape shape, bool as_bytes, const char * name,
  const char * source)
{
  const TopicLists lists = velmora_bench::make_topic_lists(shape);
  Ref items = python_lists(lists, as_bytes);
  Ref work = python_function(name, source);
  for (auto _ : state) {
    Ref done(PyObject_CallOneArg(work.get(), items.get()));
  }
  count_elements(state, lists);
}

void py_encode_floor(benchmark::State & state, PayloadShape shape)
{
  string_work_floor(
    state, shape, false, "encode",
    "def encode(lists):\n    return [list(map(str.encode, items)) for items in lists]\n");
}

void py_decode_floor(benchmark::State & state, PayloadShape shape)
{
  string_work_floor(
    state, shape, true, "decode",
    "def decode(lists):\n    return [list(map(bytes.decode, items)) for items in lists]\n");
}

[[maybe_unused]] const bool registered = velmora_bench::register_for_each_payload(
  {
    {"py_convert_from_py", py_convert_from_py},
    {"py_convert_to_py", py_convert_to_py},
    {"py_attributes_from_py", py_attributes_from_py},
    {"py_attributes_to_py", py_attributes_to_py},
    {"py_encode_floor", py_encode_floor},
    {"py_decode_floor", py_decode_floor},
  });

}  // namespace

int main(int argc, char ** argv)
{
  benchmark::Initialize(&argc, argv);
  PyConfig config;
  PyConfig_InitIsolatedConfig(&config);
  checked(PyStatus_Exception(Py_InitializeFromConfig(&config)) ? nullptr : Py_None, "Python");
  PyConfig_Clear(&config);
  Ref package_dir(PyUnicode_DecodeFSDefault(VELMORA_BENCH_PYTHON_DIR));
  checked(
    PyList_Insert(PySys_GetObject("path"), 0, package_dir.get()) == 0 ? Py_None : nullptr,
    "sys.path");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return Py_FinalizeEx() == 0 ? 0 : 1;
}
