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

// The Python converters on objects built from the input inside an embedded interpreter:
// every kind of list value (lists, tuples, sets, strings, generators, mappings, lengths
// that lie, iterations that raise) with text of any code point and items of wrong types.
// A conversion into a record that already holds strings either succeeds and converts back
// to what the object held, or fails with one of the documented exceptions; either way the
// record stays valid and the objects given keep their reference counts.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "velmora/srv/_get_visual_topics_s.h"
#include "velmora/srv/get_visual_topics.h"

#include "fuzz_target.hpp"

namespace
{

// Builds the message from the input and judges the outcome; the interpreter's side of
// the harness.
constexpr char kJudge[] =
  R"PY(
FIELDS = ('depth_image_topics', 'rgb_image_topics', 'camera_info_topics', 'point_cloud_topics')
MODULE = 'velmora.srv._get_visual_topics'


class Refused(Exception):
    pass


class Lying:
    def __init__(self, length, items, raises):
        self.length, self.items, self.raises = length, items, raises

    def __len__(self):
        return self.length

    def __iter__(self):
        yield from self.items
        if self.raises:
            raise Refused()


class Input:
    def __init__(self, data):
        self.data, self.at = data, 0

    def octet(self):
        value = self.data[self.at] if self.at < len(self.data) else 0
        self.at += 1
        return value

    def text(self):
        # Code points from pairs of octets, a third octet lifting them past the BMP.
        chars = []
        for _ in range(self.octet() % 8):
            point = self.octet() | self.octet() << 8
            if self.octet() & 1:
                point += 0x10000
            chars.append(chr(point))
        return ''.join(chars)

    def item(self):
        kind = self.octet() % 8
        if kind == 5:
            return self.text().encode('utf-8', 'surrogatepass')
        if kind == 6:
            return kind
        if kind == 7:
            return None
        return self.text()

    def value(self):
        kind = self.octet() % 10
        items = [self.item() if kind == 9 else self.text() for _ in range(self.octet() % 5)]
        makers = [list, tuple, set, lambda i: ''.join(map(str, i)), lambda i: (x for x in i),
                  dict.fromkeys, lambda i: len(i),
                  lambda i: Lying(len(i) + self.octet() % 2, i, False),
                  lambda i: Lying(len(i), i, True), list]
        try:
            return makers[kind](items)
        except TypeError:  # unhashable or otherwise unbuildable: a plain list then
            return items


def message_from(data):
    source = Input(data)
    cls = type('GetVisualTopics_Response', (), {'__module__': MODULE})
    message = cls()
    for field in FIELDS:
        setattr(message, field, source.value())
    return message


def expected_items(value):
    """The items a conversion stores, or None when it must fail."""
    if isinstance(value, Lying) and value.raises:
        return None
    try:
        items = list(value)
        if isinstance(value, dict) or hasattr(value, 'gi_frame') or len(value) != len(items):
            return None
        for item in items:
            if not isinstance(item, str):
                return None
            item.encode('utf-8')
        return items
    except (TypeError, UnicodeEncodeError):
        return None


DOCUMENTED = (TypeError, ValueError, UnicodeEncodeError, MemoryError, RuntimeError, Refused)


def judge(message, converted, error, back):
    """Whether the outcome is one the converters document."""
    expected = [expected_items(getattr(message, field)) for field in FIELDS]
    if not converted:
        return isinstance(error, DOCUMENTED) and None in expected
    return None not in expected and all(
        getattr(back, field) == [t.split('\0')[0] for t in items]
        for field, items in zip(FIELDS, expected))
)PY";

PyObject * g_judge_module = nullptr;

[[noreturn]] void broken(const char * property)
{
  std::fprintf(stderr, "property broken: %s\n", property);
  if (PyErr_Occurred()) {
    PyErr_Print();
  }
  std::abort();
}

void require(bool holds, const char * property)
{
  if (!holds) {
    broken(property);
  }
}

PyObject * call(const char * function, PyObject * args)
{
  PyObject * callable = PyObject_GetAttrString(g_judge_module, function);
  require(callable != nullptr, "the judge has the function");
  PyObject * result = PyObject_CallObject(callable, args);
  Py_DECREF(callable);
  Py_DECREF(args);
  require(result != nullptr, "the judge runs");
  return result;
}

bool valid_list(const rosidl_runtime_c__String__Sequence & list)
{
  bool valid = (list.data == nullptr) == (list.capacity == 0) && list.size <= list.capacity;
  for (size_t i = 0; valid && i < list.capacity; ++i) {
    const rosidl_runtime_c__String & text = list.data[i];
    valid = text.data != nullptr && text.size < text.capacity && text.data[text.size] == '\0';
  }
  return valid;
}

bool valid_record(const velmora__srv__GetVisualTopics_Response & record)
{
  return valid_list(record.depth_image_topics) && valid_list(record.rgb_image_topics) &&
         valid_list(record.camera_info_topics) && valid_list(record.point_cloud_topics);
}

// What the record held before: one conversion of a plain message.
void hold(velmora__srv__GetVisualTopics_Response * record)
{
  static const uint8_t kHeld[] = {0, 2, 1, 'a', 0, 0, 0, 3, 1, 2, 'b', 0, 0, 'c', 0, 0};
  PyObject * held = call("message_from", Py_BuildValue("(y#)", kHeld, sizeof kHeld));
  require(velmora__srv__get_visual_topics__response__convert_from_py(held, record), "held");
  Py_DECREF(held);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
  Py_Initialize();
  PyObject * code = Py_CompileString(kJudge, "judge", Py_file_input);
  require(code != nullptr, "the judge compiles");
  g_judge_module = PyImport_ExecCodeModule("velmora_fuzz_judge", code);
  Py_DECREF(code);
  require(g_judge_module != nullptr, "the judge loads");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size)
{
  PyObject * message = call(
    "message_from", Py_BuildValue("(y#)", data, static_cast<Py_ssize_t>(size)));
  velmora__srv__GetVisualTopics_Response * record =
    velmora__srv__GetVisualTopics_Response__create();
  require(record != nullptr, "a record is created");
  hold(record);
  const Py_ssize_t references = Py_REFCNT(message);
  const bool converted =
    velmora__srv__get_visual_topics__response__convert_from_py(message, record);
  require(Py_REFCNT(message) == references, "the message keeps its reference count");
  require(converted == (PyErr_Occurred() == nullptr), "a failure leaves exactly one exception");
  PyObject * type = nullptr;
  PyObject * error = nullptr;
  PyObject * traceback = nullptr;
  PyErr_Fetch(&type, &error, &traceback);
  PyErr_NormalizeException(&type, &error, &traceback);
  require(valid_record(*record), "the record stays valid");
  PyObject * back = velmora__srv__get_visual_topics__response__convert_to_py(record);
  require(back != nullptr, "any valid record converts to Python");
  PyObject * verdict = call(
    "judge", Py_BuildValue(
      "(OOOO)", message, converted ? Py_True : Py_False, error ? error : Py_None, back));
  require(verdict == Py_True, "the outcome is a documented one");
  Py_DECREF(verdict);
  Py_DECREF(back);
  Py_XDECREF(type);
  Py_XDECREF(error);
  Py_XDECREF(traceback);
  velmora__srv__GetVisualTopics_Response__destroy(record);
  Py_DECREF(message);
  return 0;
}
