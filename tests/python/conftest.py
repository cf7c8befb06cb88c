# Copyright 2026 velmora maintainers
#
# Licensed under the Apache License, Version 2.0 (the "License");
# you may not use this file except in compliance with the License.
# You may obtain a copy of the License at
#
#     http://www.apache.org/licenses/LICENSE-2.0
#
# Unless required by applicable law or agreed to in writing, software
# distributed under the License is distributed on an "AS IS" BASIS,
# WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
# See the License for the specific language governing permissions and
# limitations under the License.

"""Shared fixtures: capsule access, C record layouts and converter calls through ctypes."""

import contextlib
import ctypes
import gc
import os
import sys

import pytest

from velmora.srv import GetVisualTopics, GetVisualTopics_Request, GetVisualTopics_Response

MESSAGE_MODULE = 'velmora.srv._get_visual_topics'
RESPONSE_FIELDS = (
    'depth_image_topics', 'rgb_image_topics', 'camera_info_topics', 'point_cloud_topics')

_capsule_pointer = ctypes.pythonapi.PyCapsule_GetPointer
_capsule_pointer.restype = ctypes.c_void_p
_capsule_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]


def capsule_pointer(capsule, name=None):
    return _capsule_pointer(capsule, name)


# Record layouts, as the C headers declare them.
class String(ctypes.Structure):
    _fields_ = [('data', ctypes.POINTER(ctypes.c_char)),
                ('size', ctypes.c_size_t),
                ('capacity', ctypes.c_size_t)]


class StringSequence(ctypes.Structure):
    _fields_ = [('data', ctypes.POINTER(String)),
                ('size', ctypes.c_size_t),
                ('capacity', ctypes.c_size_t)]

    def texts(self):
        """Each element's bytes up to its first NUL."""
        return [ctypes.string_at(self.data[i].data) for i in range(self.size)]


class RequestRecord(ctypes.Structure):
    # A byte rather than a C bool, so tests can store any octet.
    _fields_ = [('refresh', ctypes.c_uint8)]


class ResponseRecord(ctypes.Structure):
    _fields_ = [(field, StringSequence) for field in RESPONSE_FIELDS]


def _handle_type(name):
    """rosidl_message_type_support_t or its service twin: the same three members."""
    handle = type(name, (ctypes.Structure,), {})
    handle._fields_ = [
        ('typesupport_identifier', ctypes.c_char_p),
        ('data', ctypes.c_void_p),
        ('func', ctypes.CFUNCTYPE(
            ctypes.POINTER(handle), ctypes.POINTER(handle), ctypes.c_char_p)),
    ]
    return handle


MessageTypeSupport = _handle_type('MessageTypeSupport')
ServiceTypeSupport = _handle_type('ServiceTypeSupport')


class CdrCallbacks(ctypes.Structure):
    """message_type_support_callbacks_t, up to the members the tests read."""

    _fields_ = [('message_namespace_', ctypes.c_char_p),
                ('message_name_', ctypes.c_char_p)]


def _support_library():
    library = ctypes.PyDLL('libvelmora_py_test_support.so')
    library.velmora_test_convert_from_py.restype = ctypes.py_object
    library.velmora_test_convert_from_py.argtypes = [
        ctypes.c_void_p, ctypes.py_object, ctypes.c_void_p]
    library.velmora_test_convert_to_py.restype = ctypes.py_object
    library.velmora_test_convert_to_py.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    library.velmora_test_convert_from_py_failing_at.restype = ctypes.py_object
    library.velmora_test_convert_from_py_failing_at.argtypes = [
        ctypes.c_void_p, ctypes.py_object, ctypes.c_void_p, ctypes.c_long]
    library.velmora_test_convert_to_py_failing_at.restype = ctypes.py_object
    library.velmora_test_convert_to_py_failing_at.argtypes = [
        ctypes.c_void_p, ctypes.c_void_p, ctypes.c_long]
    library.velmora_test_store_strings.restype = ctypes.c_bool
    library.velmora_test_store_strings.argtypes = [
        ctypes.POINTER(StringSequence), ctypes.POINTER(ctypes.c_char_p),
        ctypes.POINTER(ctypes.c_size_t), ctypes.c_size_t]
    library.velmora_test_fail_rosidl_check_after.restype = None
    library.velmora_test_fail_rosidl_check_after.argtypes = [ctypes.c_int64]
    library.velmora_test_cdr_round_trip.restype = ctypes.c_long
    library.velmora_test_cdr_round_trip.argtypes = [
        ctypes.POINTER(MessageTypeSupport), ctypes.c_void_p, ctypes.c_void_p]
    return library


SUPPORT = _support_library()


class MessageSupport:
    """
    One message's capsules, taken from its metaclass.

    They are called as the Python client library calls them.
    """

    def __init__(self, cls, record_type):
        metaclass = cls.__class__
        metaclass.__import_type_support__()
        self.cls = cls
        self.record_type = record_type
        self._create = ctypes.CFUNCTYPE(ctypes.c_void_p)(
            capsule_pointer(metaclass._CREATE_ROS_MESSAGE))
        self._destroy = ctypes.CFUNCTYPE(None, ctypes.c_void_p)(
            capsule_pointer(metaclass._DESTROY_ROS_MESSAGE))
        self._from_py = capsule_pointer(metaclass._CONVERT_FROM_PY)
        self._to_py = capsule_pointer(metaclass._CONVERT_TO_PY)
        self.type_support = ctypes.cast(
            capsule_pointer(metaclass._TYPE_SUPPORT), ctypes.POINTER(MessageTypeSupport))

    @contextlib.contextmanager
    def record(self):
        raw = self._create()
        assert raw
        try:
            yield raw
        finally:
            self._destroy(raw)

    def view(self, raw):
        return self.record_type.from_address(raw)

    def from_py(self, message, raw):
        """Call convert_from_py: (converter result, the exception it left pending or None)."""
        return SUPPORT.velmora_test_convert_from_py(self._from_py, message, raw)

    def to_py(self, raw):
        """Call convert_to_py: (new object or None, the exception it left pending or None)."""
        return SUPPORT.velmora_test_convert_to_py(self._to_py, raw)

    def from_py_failing_at(self, message, raw, n):
        """Call convert_from_py: ((result, pending exception), whether allocation n failed)."""
        return SUPPORT.velmora_test_convert_from_py_failing_at(self._from_py, message, raw, n)

    def to_py_failing_at(self, raw, n):
        """Call convert_to_py: ((new object or None, pending exception), whether n failed)."""
        return SUPPORT.velmora_test_convert_to_py_failing_at(self._to_py, raw, n)

    def fastrtps_handle(self):
        handle = self.type_support.contents
        return handle.func(self.type_support, b'rosidl_typesupport_fastrtps_c')


REQUEST = MessageSupport(GetVisualTopics_Request, RequestRecord)
RESPONSE = MessageSupport(GetVisualTopics_Response, ResponseRecord)
GetVisualTopics.__class__.__import_type_support__()


def store_bytes(member, texts):
    """Replace a record's string list with raw byte strings."""
    count = len(texts)
    data = (ctypes.c_char_p * count)(*texts)
    lengths = (ctypes.c_size_t * count)(*(len(text) for text in texts))
    assert SUPPORT.velmora_test_store_strings(ctypes.byref(member), data, lengths, count)


def lookalike(name, module=MESSAGE_MODULE, **attributes):
    """Make an instance of a bare class that the converters' identity check sees by name only."""
    cls = type(name, (), {'__module__': module})
    instance = cls()
    for key, value in attributes.items():
        setattr(instance, key, value)
    return instance


def lookalike_response(**fields):
    values = {field: [] for field in RESPONSE_FIELDS}
    values.update(fields)
    return lookalike('GetVisualTopics_Response', **values)


class LyingLength:
    """Reports one length and yields another number of items."""

    def __init__(self, length, items):
        self.length, self.items = length, items

    def __len__(self):
        return self.length

    def __iter__(self):
        return iter(self.items)


def alloc_sweep(attempt):
    """
    Fails allocation 1, 2, ... of a conversion until a try makes no failing allocation.

    `attempt(n)` is one self-contained try with allocation n failing; it returns whether
    that allocation happened. Returns the number of failure points.
    """
    n = 1
    while attempt(n):
        n += 1
    return n - 1


SANITIZED = bool(os.environ.get('VELMORA_SANITIZE'))


def resident_bytes():
    with open('/proc/self/statm') as statm:
        return int(statm.read().split()[1]) * os.sysconf('SC_PAGE_SIZE')


def assert_no_growth(action, watched, rounds=20000, rss_slack=4 << 20):
    """Repeats `action`; the watched objects' reference counts and the RSS stay put."""
    for _ in range(500):
        action()
    gc.collect()
    counts = [sys.getrefcount(obj) for obj in watched]
    rss = resident_bytes()
    for _ in range(rounds):
        action()
    gc.collect()
    assert [sys.getrefcount(obj) for obj in watched] == counts
    # The sanitizer's quarantine keeps freed blocks, so only a plain build measures RSS.
    if not SANITIZED:
        assert resident_bytes() - rss < rss_slack


@pytest.fixture
def request_record():
    with REQUEST.record() as raw:
        yield raw


@pytest.fixture
def response_record():
    with RESPONSE.record() as raw:
        yield raw
