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

"""The road through Python: object, record, CDR octets, fresh record, equal object."""

import pytest

from velmora.srv import GetVisualTopics_Request, GetVisualTopics_Response

from conftest import REQUEST, RESPONSE, SUPPORT, lookalike_response, store_bytes

Response = GetVisualTopics_Response


def round_trip(support, fill_record):
    """Fill a record, send it through the C serializer into a fresh record, read it back."""
    handle = support.fastrtps_handle()
    assert handle
    with support.record() as sent, support.record() as received:
        fill_record(sent)
        written = SUPPORT.velmora_test_cdr_round_trip(handle, sent, received)
        assert written > 0
        message, error = support.to_py(received)
    assert error is None
    return message, written


def converted(support, message):
    def fill(raw):
        assert support.from_py(message, raw) == (True, None)
    return fill


@pytest.mark.parametrize('message, octets', [
    (GetVisualTopics_Request(refresh=True), 1),
    (GetVisualTopics_Request(refresh=False), 1),
])
def test_request(message, octets):
    assert round_trip(REQUEST, converted(REQUEST, message)) == (message, octets)


ACROSS = {
    'empty': (Response(), Response(), 16),
    'one name': (Response(depth_image_topics=['ab']), Response(depth_image_topics=['ab']), 24),
    'every field': (
        Response(depth_image_topics=['/d1', '/d2'], rgb_image_topics=['/rgb'],
                 camera_info_topics=['/info'], point_cloud_topics=['/points']),
        Response(depth_image_topics=['/d1', '/d2'], rgb_image_topics=['/rgb'],
                 camera_info_topics=['/info'], point_cloud_topics=['/points']),
        None),
    'non-ASCII': (
        Response(rgb_image_topics=['/kamera/głębia', '/カメラ/画像', '/\U0001F4F7', 'é' * 300]),
        Response(rgb_image_topics=['/kamera/głębia', '/カメラ/画像', '/\U0001F4F7', 'é' * 300]),
        None),
    'empty names': (Response(camera_info_topics=['', '', '']),
                    Response(camera_info_topics=['', '', '']), None),
    'tuples': (Response(point_cloud_topics=('/p1', '/p2')),
               Response(point_cloud_topics=['/p1', '/p2']), None),
    'a set': (Response(depth_image_topics={'/only'}), Response(depth_image_topics=['/only']),
              None),
    'a str as the list': (lookalike_response(rgb_image_topics='xyz'),
                          Response(rgb_image_topics=['x', 'y', 'z']), None),
    'embedded NUL': (Response(camera_info_topics=['/info\0hidden', '\0']),
                     Response(camera_info_topics=['/info', '']), None),
    'many names': (Response(depth_image_topics=[f'/camera{i}/depth' for i in range(1000)]),
                   Response(depth_image_topics=[f'/camera{i}/depth' for i in range(1000)]), None),
}


@pytest.mark.parametrize('sent, expected, octets',
                         [pytest.param(*case, id=name) for name, case in ACROSS.items()])
def test_response(sent, expected, octets):
    message, written = round_trip(RESPONSE, converted(RESPONSE, sent))
    assert message == expected
    assert type(message.depth_image_topics) is list
    if octets is not None:
        assert written == octets


@pytest.mark.parametrize('raw, text', [
    (b'/bad\xff\xfeend', '/bad\ufffd\ufffdend'),
    (b'\xc3', '\ufffd'),
    (b'/cesu\xed\xa0\x80', '/cesu\ufffd\ufffd\ufffd'),
])
def test_bytes_that_are_not_utf8_arrive_replaced(raw, text):
    def fill(record):
        store_bytes(RESPONSE.view(record).point_cloud_topics, [b'/fine', raw])

    message, _ = round_trip(RESPONSE, fill)
    assert message == Response(point_cloud_topics=['/fine', text])


def test_a_failed_conversion_still_sends_what_it_stored():
    def fill(record):
        result, error = RESPONSE.from_py(lookalike_response(
            depth_image_topics=['/depth'], camera_info_topics=['/info', '/\ud83d', '/never'],
            point_cloud_topics=['/never']), record)
        assert (result, type(error)) == (False, UnicodeEncodeError)

    message, _ = round_trip(RESPONSE, fill)
    assert message == Response(depth_image_topics=['/depth'], camera_info_topics=['/info', '', ''])
