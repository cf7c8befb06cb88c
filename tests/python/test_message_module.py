"""The message module velmora.srv._get_visual_topics as Python users and rclpy see it."""

import pytest

import velmora.srv
from velmora.srv import GetVisualTopics, GetVisualTopics_Request, GetVisualTopics_Response
from velmora.srv._get_visual_topics import GetVisualTopics_Request as ModuleRequest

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


def test_import_type_support_sets_what_the_client_library_reads():
    import velmora.velmora_s__rosidl_typesupport_fastrtps_c as support

    GetVisualTopics.__import_type_support__()
    assert GetVisualTopics._TYPE_SUPPORT is support.type_support_srv__srv__get_visual_topics
    for cls, stem in ((GetVisualTopics_Request, 'request'), (GetVisualTopics_Response, 'response')):
        name = f'msg__srv__get_visual_topics__{stem}'
        assert cls._CREATE_ROS_MESSAGE is getattr(support, f'create_ros_message_{name}')
        assert cls._DESTROY_ROS_MESSAGE is getattr(support, f'destroy_ros_message_{name}')
        assert cls._CONVERT_FROM_PY is getattr(support, f'convert_from_py_{name}')
        assert cls._CONVERT_TO_PY is getattr(support, f'convert_to_py_{name}')
        assert cls._TYPE_SUPPORT is getattr(support, f'type_support_{name}')
