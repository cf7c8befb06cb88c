"""What rclpy does with an interface package's service: find the type support through the
classes' metaclasses, and move a request and a response through the C records with the
capsules it finds there."""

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


def import_type_support(srv_type):
    # As rclpy's check_for_type_support does.
    if srv_type.__class__._TYPE_SUPPORT is None:
        srv_type.__class__.__import_type_support__()
    return _capsule_pointer(srv_type.__class__._TYPE_SUPPORT, None)


def round_trip(message):
    """The message through a C record: create, convert from and to Python, destroy."""
    metaclass = type(message).__class__
    record = _CREATE(_capsule_pointer(metaclass._CREATE_ROS_MESSAGE, None))()
    try:
        if not _FROM_PY(_capsule_pointer(metaclass._CONVERT_FROM_PY, None))(message, record):
            raise RuntimeError('convert_from_py failed')
        return _TO_PY(_capsule_pointer(metaclass._CONVERT_TO_PY, None))(record)
    finally:
        _DESTROY(_capsule_pointer(metaclass._DESTROY_ROS_MESSAGE, None))(record)


def main():
    handle = import_type_support(GetVisualTopics)
    print(f'service type support handle: {handle:#x}')
    request = GetVisualTopics.Request(refresh=True)
    response = GetVisualTopics.Response(
        depth_image_topics=['/camera/depth/image_rect_raw'],
        rgb_image_topics=['/camera/color/image_raw', '/camera/left/image_raw'])
    ok = True
    for message in (request, response):
        back = round_trip(message)
        same = back == message
        ok = ok and same
        print(f"{'ok' if same else 'FAILED'}: {back!r}")
    content, _ = get_resource('rosidl_interfaces', 'velmora')
    print(content, end='')
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
