"""Python messages of the service velmora/srv/GetVisualTopics."""

from collections import UserString
from collections.abc import Sequence, Set
import importlib

# Built beside this package; it holds the capsules the client library reads.
_SUPPORT_MODULE = 'velmora.velmora_s__rosidl_typesupport_fastrtps_c'


def _support_module():
    return importlib.import_module(_SUPPORT_MODULE)


class _Message:
    """What both messages share; each subclass names its fields in `_FIELDS`."""

    __slots__ = ()
    _FIELDS = {}
    _CAPSULE_STEM = ''

    _CREATE_ROS_MESSAGE = None
    _DESTROY_ROS_MESSAGE = None
    _CONVERT_FROM_PY = None
    _CONVERT_TO_PY = None
    _TYPE_SUPPORT = None

    @classmethod
    def __import_type_support__(cls):
        module = _support_module()
        stem = cls._CAPSULE_STEM
        cls._CREATE_ROS_MESSAGE = getattr(module, f'create_ros_message_msg__srv__{stem}')
        cls._DESTROY_ROS_MESSAGE = getattr(module, f'destroy_ros_message_msg__srv__{stem}')
        cls._CONVERT_FROM_PY = getattr(module, f'convert_from_py_msg__srv__{stem}')
        cls._CONVERT_TO_PY = getattr(module, f'convert_to_py_msg__srv__{stem}')
        cls._TYPE_SUPPORT = getattr(module, f'type_support_msg__srv__{stem}')

    @classmethod
    def get_fields_and_field_types(cls):
        return dict(cls._FIELDS)

    def __eq__(self, other):
        if type(other) is not type(self):
            return NotImplemented
        return self._comparable() == other._comparable()

    def __repr__(self):
        fields = ', '.join(f'{name}={getattr(self, name)!r}' for name in self._FIELDS)
        return f'velmora.srv.{type(self).__name__}({fields})'


class GetVisualTopics_Request(_Message):
    """Asks for the visual topics; `refresh` asks the server to look again first."""

    __slots__ = ('_refresh',)
    _FIELDS = {'refresh': 'boolean'}
    _CAPSULE_STEM = 'get_visual_topics__request'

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


class GetVisualTopics_Response(_Message):
    """The topic names the server knows, one list per kind of visual data."""

    __slots__ = (
        '_depth_image_topics',
        '_rgb_image_topics',
        '_camera_info_topics',
        '_point_cloud_topics',
    )
    _FIELDS = {
        'depth_image_topics': 'sequence<string>',
        'rgb_image_topics': 'sequence<string>',
        'camera_info_topics': 'sequence<string>',
        'point_cloud_topics': 'sequence<string>',
    }
    _CAPSULE_STEM = 'get_visual_topics__response'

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
        return tuple(list(getattr(self, field)) for field in self._FIELDS)


class GetVisualTopics:
    """The service type: its two messages and its type support handle."""

    Request = GetVisualTopics_Request
    Response = GetVisualTopics_Response

    _TYPE_SUPPORT = None

    @classmethod
    def __import_type_support__(cls):
        cls._TYPE_SUPPORT = _support_module().type_support_srv__srv__get_visual_topics
        cls.Request.__import_type_support__()
        cls.Response.__import_type_support__()

    def __init__(self):
        raise NotImplementedError('service types are not instantiated')
