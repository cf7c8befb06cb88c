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

"""The message module velmora.srv._get_visual_topics as Python users and rclpy see it."""

import pytest

import velmora.srv
from velmora.srv import GetVisualTopics, GetVisualTopics_Request, GetVisualTopics_Response
from velmora.srv._get_visual_topics import GetVisualTopics_Request as ModuleRequest
from velmora.srv._get_visual_topics import (
    Metaclass_GetVisualTopics, Metaclass_GetVisualTopics_Request,
    Metaclass_GetVisualTopics_Response)

from conftest import RESPONSE_FIELDS


def test_package_exports_the_service_and_its_messages():
    assert velmora.srv.__all__ == [
        'GetVisualTopics', 'GetVisualTopics_Request', 'GetVisualTopics_Response']
    assert ModuleRequest is GetVisualTopics_Request
    assert GetVisualTopics.Request is GetVisualTopics_Request
    assert GetVisualTopics.Response is GetVisualTopics_Response
    with pytest.raises(NotImplementedError):
        GetVisualTopics()


def test_defaults_and_keywords():
    assert GetVisualTopics_Request().refresh is False
    assert GetVisualTopics_Request(refresh=True).refresh is True
    response = GetVisualTopics_Response(rgb_image_topics=('/rgb',))
    assert response.rgb_image_topics == ('/rgb',)
    for field in set(RESPONSE_FIELDS) - {'rgb_image_topics'}:
        assert getattr(response, field) == []
    # Defaults are not shared between instances.
    first, second = GetVisualTopics_Response(), GetVisualTopics_Response()
    first.depth_image_topics.append('/depth')
    assert second.depth_image_topics == []


@pytest.mark.parametrize('cls, arguments', [
    (GetVisualTopics_Request, {'refresh_now': True}),
    (GetVisualTopics_Response, {'depth_topics': []}),
    (GetVisualTopics_Request, {'_refresh': True}),
])
def test_unknown_keywords_are_rejected(cls, arguments):
    with pytest.raises(TypeError):
        cls(**arguments)


def test_instances_take_no_other_attributes():
    message = GetVisualTopics_Request()
    with pytest.raises(AttributeError):
        message.refresh_now = True
    assert not hasattr(message, '__dict__')


@pytest.mark.parametrize('value', [1, 0, None, 'True', 1.0])
def test_refresh_must_be_a_bool(value):
    with pytest.raises(TypeError, match="'refresh' must be a bool"):
        GetVisualTopics_Request(refresh=value)


@pytest.mark.parametrize('value, message', [
    ('/depth', 'must be a sequence of str'),
    (b'/depth', 'items must be str'),
    (5, 'must be a sequence of str'),
    (None, 'must be a sequence of str'),
    ({'/depth': 1}, 'must be a sequence of str'),
    (['/depth', 3], 'items must be str'),
    ([b'/depth'], 'items must be str'),
])
def test_string_lists_must_be_sequences_of_str(value, message):
    response = GetVisualTopics_Response()
    with pytest.raises(TypeError, match=f"'point_cloud_topics' {message}"):
        response.point_cloud_topics = value
    assert response.point_cloud_topics == []


@pytest.mark.parametrize('value', [[], ['/a', '/b'], ('/a',), {'/a'}, frozenset()])
def test_string_lists_are_stored_as_given(value):
    response = GetVisualTopics_Response(camera_info_topics=value)
    assert response.camera_info_topics is value


def test_equality_compares_contents_in_order():
    assert GetVisualTopics_Request(refresh=True) == GetVisualTopics_Request(refresh=True)
    assert GetVisualTopics_Request() != GetVisualTopics_Request(refresh=True)
    assert GetVisualTopics_Response(depth_image_topics=['/a', '/b']) == \
        GetVisualTopics_Response(depth_image_topics=('/a', '/b'))
    assert GetVisualTopics_Response(depth_image_topics=['/a', '/b']) != \
        GetVisualTopics_Response(depth_image_topics=['/b', '/a'])
    assert GetVisualTopics_Response(depth_image_topics=['/a']) != \
        GetVisualTopics_Response(rgb_image_topics=['/a'])
    assert GetVisualTopics_Request() != GetVisualTopics_Response()
    assert GetVisualTopics_Request() != False  # noqa: E712


def test_repr_names_every_field():
    assert repr(GetVisualTopics_Request(refresh=True)) == \
        'velmora.srv.GetVisualTopics_Request(refresh=True)'
    assert repr(GetVisualTopics_Response(point_cloud_topics=['/points'])) == (
        "velmora.srv.GetVisualTopics_Response(depth_image_topics=[], rgb_image_topics=[], "
        "camera_info_topics=[], point_cloud_topics=['/points'])")


def test_field_types():
    assert GetVisualTopics_Request.get_fields_and_field_types() == {'refresh': 'boolean'}
    assert GetVisualTopics_Response.get_fields_and_field_types() == {
        field: 'sequence<string>' for field in RESPONSE_FIELDS}
    # A copy: what a caller does with it leaves the class alone.
    GetVisualTopics_Request.get_fields_and_field_types()['refresh'] = 'int32'
    assert GetVisualTopics_Request._fields_and_field_types == {'refresh': 'boolean'}


def describe(slot_type):
    """Describe a slot type by class name and fields, whichever module defines the classes."""
    kind = type(slot_type).__name__
    if kind == 'BasicType':
        return (kind, slot_type.typename)
    if kind == 'UnboundedSequence':
        return (kind, describe(slot_type.value_type))
    return (kind,)


@pytest.mark.parametrize('cls, slot_types', [
    (GetVisualTopics_Request, [('BasicType', 'boolean')]),
    (GetVisualTopics_Response, [('UnboundedSequence', ('UnboundedString',))] * 4),
])
def test_slots_and_slot_types_follow_the_fields(cls, slot_types):
    fields = list(cls._fields_and_field_types)
    assert list(cls.__slots__) == ['_' + field for field in fields]
    assert [describe(slot_type) for slot_type in cls.SLOT_TYPES] == slot_types
    # What generic tools do: walk the slots beside their types, read each field.
    message = cls()
    walked = {slot[1:]: getattr(message, slot[1:])
              for slot, _ in zip(cls.__slots__, cls.SLOT_TYPES)}
    assert walked == {field: getattr(message, field) for field in fields}


CAPSULE_ATTRIBUTES = (
    '_CREATE_ROS_MESSAGE', '_CONVERT_FROM_PY', '_CONVERT_TO_PY', '_DESTROY_ROS_MESSAGE',
    '_TYPE_SUPPORT')


@pytest.fixture
def unimported(monkeypatch):
    """Leave the metaclasses as a fresh import leaves them: no type support yet."""
    for metaclass in (Metaclass_GetVisualTopics_Request, Metaclass_GetVisualTopics_Response):
        for attribute in CAPSULE_ATTRIBUTES:
            monkeypatch.setattr(metaclass, attribute, None)
    monkeypatch.setattr(Metaclass_GetVisualTopics, '_TYPE_SUPPORT', None)


def test_each_class_has_its_own_metaclass():
    assert type(GetVisualTopics_Request) is Metaclass_GetVisualTopics_Request
    assert type(GetVisualTopics_Response) is Metaclass_GetVisualTopics_Response
    assert type(GetVisualTopics) is Metaclass_GetVisualTopics
    # Instances do not carry the capsules; only the class's metaclass does.
    assert not hasattr(GetVisualTopics_Request(), '_TYPE_SUPPORT')
    assert '_TYPE_SUPPORT' not in vars(GetVisualTopics_Request)


def test_service_import_fills_what_the_client_library_reads(unimported):
    import velmora.velmora_s__rosidl_typesupport_fastrtps_c as support

    srv_type = GetVisualTopics
    # The client library's own steps: look, import while None, take the capsules.
    assert srv_type.__class__._TYPE_SUPPORT is None
    srv_type.__class__.__import_type_support__()
    assert srv_type.__class__._TYPE_SUPPORT is support.type_support_srv__srv__get_visual_topics
    for msg_type, stem in ((srv_type.Request, 'request'), (srv_type.Response, 'response')):
        name = f'msg__srv__get_visual_topics__{stem}'
        for attribute, capsule in (
                ('_CREATE_ROS_MESSAGE', f'create_ros_message_{name}'),
                ('_CONVERT_FROM_PY', f'convert_from_py_{name}'),
                ('_CONVERT_TO_PY', f'convert_to_py_{name}'),
                ('_DESTROY_ROS_MESSAGE', f'destroy_ros_message_{name}'),
                ('_TYPE_SUPPORT', f'type_support_{name}')):
            assert getattr(msg_type.__class__, attribute) is getattr(support, capsule), attribute


def test_message_import_fills_only_its_own_metaclass(unimported):
    GetVisualTopics_Response.__class__.__import_type_support__()
    assert GetVisualTopics_Response.__class__._TYPE_SUPPORT is not None
    assert GetVisualTopics_Request.__class__._TYPE_SUPPORT is None
    assert GetVisualTopics.__class__._TYPE_SUPPORT is None
