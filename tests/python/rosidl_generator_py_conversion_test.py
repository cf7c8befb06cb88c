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

"""The converters between Python messages and C records, one direction at a time."""

import pytest

from velmora.srv import GetVisualTopics_Request, GetVisualTopics_Response

from conftest import REQUEST, RESPONSE, RESPONSE_FIELDS, lookalike, lookalike_response, store_bytes


def fill(support, message, raw):
    assert support.from_py(message, raw) == (True, None)
    return support.view(raw)


def read(support, raw):
    message, error = support.to_py(raw)
    assert error is None
    return message


@pytest.mark.parametrize('refresh, byte', [(True, 1), (False, 0)])
def test_refresh_to_c(request_record, refresh, byte):
    REQUEST.view(request_record).refresh = 0xAA
    assert fill(REQUEST, GetVisualTopics_Request(refresh=refresh), request_record).refresh == byte


@pytest.mark.parametrize('byte, refresh', [(0, False), (1, True), (2, True), (0xFF, True)])
def test_refresh_to_python_takes_any_non_zero_byte(request_record, byte, refresh):
    REQUEST.view(request_record).refresh = byte
    message = read(REQUEST, request_record)
    assert type(message) is GetVisualTopics_Request
    assert message.refresh is refresh


def test_empty_record_gives_empty_lists(response_record):
    message = read(RESPONSE, response_record)
    assert type(message) is GetVisualTopics_Response
    for field in RESPONSE_FIELDS:
        assert getattr(message, field) == []
        assert type(getattr(message, field)) is list


@pytest.mark.parametrize('value, stored', [
    ([], []),
    ((), []),
    (['/camera/depth'], [b'/camera/depth']),
    (('/a', '/b', '/c'), [b'/a', b'/b', b'/c']),
    ('abc', [b'a', b'b', b'c']),
    (['kamera/głębia', 'カメラ', '\U0001F4F7'],
     ['kamera/głębia'.encode(), 'カメラ'.encode(), '\U0001F4F7'.encode()]),
    (['before\0after'], [b'before']),
    ([''], [b'']),
    ([type('Topic', (str,), {})('/sub')], [b'/sub']),
])
def test_string_list_to_c(response_record, value, stored):
    record = fill(RESPONSE, lookalike_response(rgb_image_topics=value), response_record)
    assert record.rgb_image_topics.texts() == stored
    assert record.rgb_image_topics.size == record.rgb_image_topics.capacity == len(stored)
    for field in set(RESPONSE_FIELDS) - {'rgb_image_topics'}:
        assert getattr(record, field).size == 0


def test_a_set_is_stored_in_its_iteration_order(response_record):
    topics = {'/a', '/b', '/c', '/d', '/e'}
    record = fill(RESPONSE, GetVisualTopics_Response(point_cloud_topics=topics), response_record)
    assert record.point_cloud_topics.texts() == [topic.encode() for topic in topics]


def test_fields_are_independent(response_record):
    message = GetVisualTopics_Response(
        depth_image_topics=['/d1', '/d2'], rgb_image_topics=[],
        camera_info_topics=['/info'], point_cloud_topics=('/p',))
    record = fill(RESPONSE, message, response_record)
    assert [getattr(record, field).texts() for field in RESPONSE_FIELDS] == \
        [[b'/d1', b'/d2'], [], [b'/info'], [b'/p']]
    assert read(RESPONSE, response_record) == message


def test_converting_again_replaces_what_the_record_held(response_record):
    fill(RESPONSE, GetVisualTopics_Response(depth_image_topics=['/old'] * 5), response_record)
    record = fill(RESPONSE, GetVisualTopics_Response(depth_image_topics=['/new']), response_record)
    assert record.depth_image_topics.texts() == [b'/new']
    assert record.depth_image_topics.capacity == 1


@pytest.mark.parametrize('raw, text', [
    (b'plain', 'plain'),
    ('żółw'.encode(), 'żółw'),
    (b'cut\0off', 'cut'),
    (b'\xff\xfe', '\ufffd\ufffd'),
    (b'ok\xc3', 'ok\ufffd'),
    (b'\xed\xa0\x80', '\ufffd\ufffd\ufffd'),
    (b'', ''),
])
def test_c_strings_to_python(response_record, raw, text):
    record = RESPONSE.view(response_record)
    store_bytes(record.camera_info_topics, [b'first', raw])
    message = read(RESPONSE, response_record)
    assert message.camera_info_topics == ['first', text]


def test_each_conversion_to_python_makes_new_objects(response_record):
    fill(RESPONSE, GetVisualTopics_Response(depth_image_topics=['/a']), response_record)
    first, second = read(RESPONSE, response_record), read(RESPONSE, response_record)
    assert first == second
    assert first is not second
    assert first.depth_image_topics is not second.depth_image_topics


@pytest.mark.parametrize('name, module, accepted', [
    ('GetVisualTopics_Request', 'velmora.srv._get_visual_topics', True),
    # Only as many characters as the expected name has are compared.
    ('GetVisualTopics_Request_v2', 'velmora.srv._get_visual_topics', True),
    ('GetVisualTopics_Reques', 'velmora.srv._get_visual_topics', False),
    ('GetVisualTopics_Response', 'velmora.srv._get_visual_topics', False),
    ('GetVisualTopics_Request', 'velmora.srv._get_visual_topicz', False),
    ('GetVisualTopics_Request', 'other.srv._get_visual_topics', False),
    # Names are read as UTF-8, not one byte per character.
    ('GetVisualTopics_Request\u0119', 'velmora.srv._get_visual_topics', True),
    ('GetVisualTopics_Requ\u0119st', 'velmora.srv._get_visual_topics', False),
])
def test_class_identity_is_a_prefix_check(request_record, name, module, accepted):
    result, error = REQUEST.from_py(lookalike(name, module, refresh=True), request_record)
    assert result is accepted
    if accepted:
        assert error is None
        assert REQUEST.view(request_record).refresh == 1
    else:
        assert isinstance(error, TypeError)
        assert 'velmora.srv._get_visual_topics.GetVisualTopics_Request' in str(error)
        assert REQUEST.view(request_record).refresh == 0


def test_response_class_identity(response_record):
    result, error = RESPONSE.from_py(GetVisualTopics_Request(), response_record)
    assert result is False
    assert isinstance(error, TypeError)
    assert 'GetVisualTopics_Response' in str(error)
