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


"""
What rclpy and its middleware do with an interface package's service.

It finds the type support through the classes' metaclasses, moves a request and a response
through the C records with the capsules found there, and asks the C dispatcher behind those
handles for the CDR and the introspection type supports.
"""

import contextlib
import ctypes
import sys

from ament_index_python.resources import get_resource
from velmora.srv import GetVisualTopics

_capsule_pointer = ctypes.pythonapi.PyCapsule_GetPointer
_capsule_pointer.restype = ctypes.c_void_p
_capsule_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]

# The converters run Python code: called with the interpreter lock held.
_CREATE = ctypes.CFUNCTYPE(ctypes.c_void_p)
_DESTROY = ctypes.CFUNCTYPE(None, ctypes.c_void_p)
_FROM_PY = ctypes.PYFUNCTYPE(ctypes.c_bool, ctypes.py_object, ctypes.c_void_p)
_TO_PY = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p)

CDR = b'rosidl_typesupport_fastrtps_c'
INTROSPECTION = b'rosidl_typesupport_introspection_c'
FIELDS = ('depth_image_topics', 'rgb_image_topics', 'camera_info_topics', 'point_cloud_topics')


class Handle(ctypes.Structure):
    """rosidl_message_type_support_t, and rosidl_service_type_support_t alike."""


Handle._fields_ = [
    ('typesupport_identifier', ctypes.c_char_p),
    ('data', ctypes.c_void_p),
    ('func', ctypes.CFUNCTYPE(ctypes.POINTER(Handle), ctypes.POINTER(Handle), ctypes.c_char_p)),
]


class CdrServiceCallbacks(ctypes.Structure):
    """service_type_support_callbacks_t of rosidl_typesupport_fastrtps_c."""

    _fields_ = [
        ('service_namespace', ctypes.c_char_p),
        ('service_name', ctypes.c_char_p),
        ('request_members', ctypes.POINTER(Handle)),
        ('response_members', ctypes.POINTER(Handle)),
    ]


class CdrCallbacks(ctypes.Structure):
    """message_type_support_callbacks_t, up to the sizing callback."""

    _fields_ = [
        ('message_namespace', ctypes.c_char_p),
        ('message_name', ctypes.c_char_p),
        ('cdr_serialize', ctypes.c_void_p),
        ('cdr_deserialize', ctypes.c_void_p),
        ('get_serialized_size', ctypes.CFUNCTYPE(ctypes.c_uint32, ctypes.c_void_p)),
    ]


class String(ctypes.Structure):
    """rosidl_runtime_c__String."""

    _fields_ = [('data', ctypes.c_char_p), ('size', ctypes.c_size_t),
                ('capacity', ctypes.c_size_t)]


class Member(ctypes.Structure):
    """rosidl_typesupport_introspection_c__MessageMember, whole: members_ is an array."""

    _fields_ = [
        ('name', ctypes.c_char_p),
        ('type_id', ctypes.c_uint8),
        ('string_upper_bound', ctypes.c_size_t),
        ('members', ctypes.c_void_p),
        ('is_array', ctypes.c_bool),
        ('array_size', ctypes.c_size_t),
        ('is_upper_bound', ctypes.c_bool),
        ('offset', ctypes.c_uint32),
        ('default_value', ctypes.c_void_p),
        ('size_function', ctypes.CFUNCTYPE(ctypes.c_size_t, ctypes.c_void_p)),
        ('get_const_function',
         ctypes.CFUNCTYPE(ctypes.POINTER(String), ctypes.c_void_p, ctypes.c_size_t)),
        ('get_function', ctypes.c_void_p),
        ('fetch_function', ctypes.c_void_p),
        ('assign_function', ctypes.c_void_p),
        ('resize_function', ctypes.c_void_p),
    ]


class Members(ctypes.Structure):
    """rosidl_typesupport_introspection_c__MessageMembers, up to its members."""

    _fields_ = [
        ('message_namespace', ctypes.c_char_p),
        ('message_name', ctypes.c_char_p),
        ('member_count', ctypes.c_uint32),
        ('size_of', ctypes.c_size_t),
        ('members', ctypes.POINTER(Member)),
    ]


class ServiceMembers(ctypes.Structure):
    """rosidl_typesupport_introspection_c__ServiceMembers."""

    _fields_ = [
        ('service_namespace', ctypes.c_char_p),
        ('service_name', ctypes.c_char_p),
        ('request_members', ctypes.POINTER(Members)),
        ('response_members', ctypes.POINTER(Members)),
    ]


ROS_TYPE_STRING = 16

failures = 0


def check(ok, what):
    global failures
    print(f"{'ok' if ok else 'FAILED'}: {what}")
    failures += 0 if ok else 1


def import_type_support(srv_type):
    # As rclpy's check_for_type_support does.
    if srv_type.__class__._TYPE_SUPPORT is None:
        srv_type.__class__.__import_type_support__()
    return _capsule_pointer(srv_type.__class__._TYPE_SUPPORT, None)


def handle_at(address):
    return ctypes.cast(address, ctypes.POINTER(Handle))


def dispatch(handle, identifier):
    """Ask a handle of the C dispatcher for `identifier`'s, as the middleware does."""
    concrete = handle.contents.func(handle, identifier)
    return concrete if concrete and concrete.contents.typesupport_identifier == identifier \
        else None


@contextlib.contextmanager
def c_record(message):
    """Give the message as a C record, made through its metaclass's capsules."""
    metaclass = type(message).__class__
    record = _CREATE(_capsule_pointer(metaclass._CREATE_ROS_MESSAGE, None))()
    try:
        if not _FROM_PY(_capsule_pointer(metaclass._CONVERT_FROM_PY, None))(message, record):
            raise RuntimeError('convert_from_py failed')
        yield record
    finally:
        _DESTROY(_capsule_pointer(metaclass._DESTROY_ROS_MESSAGE, None))(record)


def cdr_size(response):
    """
    Count a response's CDR octets by hand.

    Each list is a count and its strings, each string a length, its octets and a NUL, and
    what follows is aligned to 4.
    """
    size = 0
    for field in FIELDS:
        size = (size + 3) // 4 * 4 + 4
        for topic in getattr(response, field):
            size = (size + 3) // 4 * 4 + 4 + len(topic.encode()) + 1
    return size


def check_cdr(service, response, record):
    cdr = dispatch(service, CDR)
    check(cdr is not None, 'the service handle dispatches to rosidl_typesupport_fastrtps_c')
    if cdr is None:
        return
    members = ctypes.cast(cdr.contents.data, ctypes.POINTER(CdrServiceCallbacks)).contents
    callbacks = ctypes.cast(members.response_members.contents.data,
                            ctypes.POINTER(CdrCallbacks)).contents
    check(callbacks.message_name == b'GetVisualTopics_Response',
          "its response callbacks are GetVisualTopics_Response's")
    size = callbacks.get_serialized_size(record)
    check(size == cdr_size(response), f'get_serialized_size gives the {size} octets of CDR')


def check_introspection(service, response, record):
    reflection = dispatch(service, INTROSPECTION)
    check(reflection is not None,
          'the service handle dispatches to rosidl_typesupport_introspection_c')
    if reflection is None:
        return
    members = ctypes.cast(reflection.contents.data, ctypes.POINTER(ServiceMembers)).contents
    response_members = members.response_members.contents
    check(response_members.member_count == len(FIELDS), 'the response has four members')
    for i in range(min(response_members.member_count, len(FIELDS))):
        member = response_members.members[i]
        field = record + member.offset
        strings = [member.get_const_function(field, k).contents
                   for k in range(member.size_function(field))]
        topics = [string.data[:string.size].decode() for string in strings]
        same = (member.name.decode() == FIELDS[i] and member.type_id == ROS_TYPE_STRING and
                member.is_array and topics == getattr(response, FIELDS[i]))
        check(same, f'member {member.name.decode()}: {len(topics)} strings, '
                    'read through its accessors')


def check_message(message_class):
    metaclass = message_class.__class__
    handle = handle_at(_capsule_pointer(metaclass._TYPE_SUPPORT, None))
    for identifier in (CDR, INTROSPECTION):
        check(dispatch(handle, identifier) is not None,
              f'{message_class.__name__} dispatches to {identifier.decode()}')


def main():
    service_address = import_type_support(GetVisualTopics)
    print(f'service type support handle: {service_address:#x}')
    request = GetVisualTopics.Request(refresh=True)
    response = GetVisualTopics.Response(
        depth_image_topics=['/camera/depth/image_rect_raw'],
        rgb_image_topics=['/camera/color/image_raw', '/camera/left/image_raw'],
        camera_info_topics=['/camera/color/camera_info'])
    for message in (request, response):
        with c_record(message) as record:
            back = _TO_PY(_capsule_pointer(type(message).__class__._CONVERT_TO_PY, None))(record)
        check(back == message, repr(back))
    service = handle_at(service_address)
    with c_record(response) as record:
        check_cdr(service, response, record)
        check_introspection(service, response, record)
    check_message(GetVisualTopics.Request)
    check_message(GetVisualTopics.Response)
    content, _ = get_resource('rosidl_interfaces', 'velmora')
    print(content, end='')
    return 0 if failures == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
