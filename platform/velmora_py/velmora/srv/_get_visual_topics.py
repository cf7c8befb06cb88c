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
Python messages of the service velmora/srv/GetVisualTopics.

The Python client library finds each class's type support through its metaclass: it
calls ``type(cls).__import_type_support__()`` while ``type(cls)._TYPE_SUPPORT`` is None,
then takes the capsules ``_CREATE_ROS_MESSAGE``, ``_CONVERT_FROM_PY``, ``_CONVERT_TO_PY``
and ``_DESTROY_ROS_MESSAGE`` from it.
"""

from collections import UserString
from collections.abc import Sequence, Set
import importlib

try:
    from rosidl_parser.definition import BasicType, UnboundedSequence, UnboundedString
except ImportError:  # no ROS 2 Python tools here: look-alikes with the same fields
    from velmora._definition import BasicType, UnboundedSequence, UnboundedString

# Built beside this package; it holds the capsules the client library reads.
_SUPPORT_MODULE = 'velmora.velmora_s__rosidl_typesupport_fastrtps_c'


def _support_module():
    return importlib.import_module(_SUPPORT_MODULE)


class _MessageMetaclass(type):
    """What both messages' metaclasses share; each names its capsules' stem."""

    _CAPSULE_STEM = ''

    _CREATE_ROS_MESSAGE = None
    _CONVERT_FROM_PY = None
    _CONVERT_TO_PY = None
    _DESTROY_ROS_MESSAGE = None
    _TYPE_SUPPORT = None

    @classmethod
    def __import_type_support__(cls):
        module = _support_module()
        stem = cls._CAPSULE_STEM
        cls._CREATE_ROS_MESSAGE = getattr(module, f'create_ros_message_msg__srv__{stem}')
        cls._CONVERT_FROM_PY = getattr(module, f'convert_from_py_msg__srv__{stem}')
        cls._CONVERT_TO_PY = getattr(module, f'convert_to_py_msg__srv__{stem}')
        cls._DESTROY_ROS_MESSAGE = getattr(module, f'destroy_ros_message_msg__srv__{stem}')
        cls._TYPE_SUPPORT = getattr(module, f'type_support_msg__srv__{stem}')


class Metaclass_GetVisualTopics_Request(_MessageMetaclass):
    """Metaclass of message 'GetVisualTopics_Request'."""

    _CAPSULE_STEM = 'get_visual_topics__request'


class Metaclass_GetVisualTopics_Response(_MessageMetaclass):
    """Metaclass of message 'GetVisualTopics_Response'."""

    _CAPSULE_STEM = 'get_visual_topics__response'


class _Message:
    """What both messages share; each names its fields in `_fields_and_field_types`."""

    __slots__ = ()
    _fields_and_field_types = {}
    SLOT_TYPES = ()

    @classmethod
    def get_fields_and_field_types(cls):
        return dict(cls._fields_and_field_types)

    def __eq__(self, other):
        if type(other) is not type(self):
            return NotImplemented
        return self._comparable() == other._comparable()

    def __repr__(self):
        fields = ', '.join(
            f'{name}={getattr(self, name)!r}' for name in self._fields_and_field_types)
        return f'velmora.srv.{type(self).__name__}({fields})'


class GetVisualTopics_Request(_Message, metaclass=Metaclass_GetVisualTopics_Request):
    """Asks for the visual topics; `refresh` asks the server to look again first."""

    __slots__ = ('_refresh',)
    _fields_and_field_types = {'refresh': 'boolean'}
    SLOT_TYPES = (BasicType('boolean'),)

    def __init__(self, *, refresh=False):
        self.refresh = refresh

    def _comparable(self):
        return (self.refresh,)

    @property
    def refresh(self):
        return self._refresh

    @refresh.setter
    def refresh(self, value):
        if not isinstance(value, bool):
            raise TypeError(f"'refresh' must be a bool, not {type(value).__name__}")
        self._refresh = value


def _checked_string_list(field, value):
    # A str is a sequence of str too, but never a list of topic names.
    if isinstance(value, (str, UserString)) or not isinstance(value, (Sequence, Set)):
        raise TypeError(f"'{field}' must be a sequence of str, not {type(value).__name__}")
    for item in value:
        if not isinstance(item, str):
            raise TypeError(f"'{field}' items must be str, not {type(item).__name__}")
    return value


def _string_list_property(field):
    slot = '_' + field

    def get(self):
        return getattr(self, slot)

    def set_(self, value):
        # Stored as given, as the generated messages of ROS 2 do.
        setattr(self, slot, _checked_string_list(field, value))

    return property(get, set_, doc=f'{field}: a sequence of str')


class GetVisualTopics_Response(_Message, metaclass=Metaclass_GetVisualTopics_Response):
    """The topic names the server knows, one list per kind of visual data."""

    __slots__ = (
        '_depth_image_topics',
        '_rgb_image_topics',
        '_camera_info_topics',
        '_point_cloud_topics',
    )
    _fields_and_field_types = {
        'depth_image_topics': 'sequence<string>',
        'rgb_image_topics': 'sequence<string>',
        'camera_info_topics': 'sequence<string>',
        'point_cloud_topics': 'sequence<string>',
    }
    SLOT_TYPES = tuple(UnboundedSequence(UnboundedString()) for _ in range(4))

    depth_image_topics = _string_list_property('depth_image_topics')
    rgb_image_topics = _string_list_property('rgb_image_topics')
    camera_info_topics = _string_list_property('camera_info_topics')
    point_cloud_topics = _string_list_property('point_cloud_topics')

    def __init__(self, *, depth_image_topics=None, rgb_image_topics=None,
                 camera_info_topics=None, point_cloud_topics=None):
        self.depth_image_topics = [] if depth_image_topics is None else depth_image_topics
        self.rgb_image_topics = [] if rgb_image_topics is None else rgb_image_topics
        self.camera_info_topics = [] if camera_info_topics is None else camera_info_topics
        self.point_cloud_topics = [] if point_cloud_topics is None else point_cloud_topics

    def _comparable(self):
        # Lists, tuples and sets of the same names in the same order are equal.
        return tuple(list(getattr(self, field)) for field in self._fields_and_field_types)


class Metaclass_GetVisualTopics(type):
    """Metaclass of service 'GetVisualTopics'."""

    _TYPE_SUPPORT = None

    @classmethod
    def __import_type_support__(cls):
        cls._TYPE_SUPPORT = _support_module().type_support_srv__srv__get_visual_topics
        type(GetVisualTopics_Request).__import_type_support__()
        type(GetVisualTopics_Response).__import_type_support__()


class GetVisualTopics(metaclass=Metaclass_GetVisualTopics):
    """The service type: its two messages; its type support is on the metaclass."""

    Request = GetVisualTopics_Request
    Response = GetVisualTopics_Response

    def __init__(self):
        raise NotImplementedError('service types are not instantiated')
