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

"""The installed Python package: messages, their capsules, and dispatch to the CDR handle."""
import ctypes

from velmora.srv import GetVisualTopics

request = GetVisualTopics.Request(refresh=True)
# As the Python client library does: the type support lives on the metaclasses.
GetVisualTopics.__class__.__import_type_support__()

get_pointer = ctypes.pythonapi.PyCapsule_GetPointer
get_pointer.restype = ctypes.c_void_p
get_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]


class Handle(ctypes.Structure):
    pass


Handle._fields_ = [
    ("typesupport_identifier", ctypes.c_char_p),
    ("data", ctypes.c_void_p),
    ("func", ctypes.CFUNCTYPE(ctypes.POINTER(Handle), ctypes.POINTER(Handle), ctypes.c_char_p)),
]

handle = ctypes.cast(get_pointer(GetVisualTopics.Request.__class__._TYPE_SUPPORT, None),
                     ctypes.POINTER(Handle))
cdr = handle.contents.func(handle, b"rosidl_typesupport_fastrtps_c")
assert cdr and cdr.contents.typesupport_identifier == b"rosidl_typesupport_fastrtps_c", \
    "no CDR handle"
print("consumer_py: ok", request)
