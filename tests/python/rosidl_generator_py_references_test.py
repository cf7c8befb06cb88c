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

"""Conversions repeated many thousands of times keep reference counts and memory flat."""

import sys

import pytest

from velmora.srv import GetVisualTopics_Request, GetVisualTopics_Response

from conftest import (
    MESSAGE_MODULE, REQUEST, RESPONSE, RESPONSE_FIELDS, SUPPORT, assert_no_growth,
    lookalike_response)

# Long names make a leaked string show in the resident size within a few thousand rounds.
NAMES = ['/camera/' + letter * 2000 for letter in 'abcdefgh']


def response_with(kind):
    values = {
        'lists': [NAMES[0:2], NAMES[2:4], NAMES[4:6], NAMES[6:8]],
        'tuples': [tuple(NAMES[0:2]), tuple(NAMES[2:4]), (), tuple(NAMES[6:8])],
        'sets': [set(NAMES[0:2]), frozenset(NAMES[2:4]), set(), {NAMES[7]}],
    }[kind]
    return GetVisualTopics_Response(**dict(zip(RESPONSE_FIELDS, values)))


def watched_parts(message):
    """List the message and every object it hands the converter."""
    parts = [message, type(message)]
    for field in RESPONSE_FIELDS:
        parts.append(getattr(message, field))
    return parts + NAMES


@pytest.mark.parametrize('refresh', [True, False])
def test_request_both_ways(request_record, refresh):
    message = GetVisualTopics_Request(refresh=refresh)

    def convert():
        assert REQUEST.from_py(message, request_record) == (True, None)
        back, _ = REQUEST.to_py(request_record)
        assert back.refresh is refresh

    assert_no_growth(convert, [message, True, False, GetVisualTopics_Request])


@pytest.mark.parametrize('kind', ['lists', 'tuples', 'sets'])
def test_response_into_the_same_record(response_record, kind):
    message = response_with(kind)
    assert_no_growth(lambda: RESPONSE.from_py(message, response_record),
                     watched_parts(message))


def test_a_str_as_the_list(response_record):
    topic = 'x' * 5000
    message = lookalike_response(rgb_image_topics=topic)
    assert_no_growth(lambda: RESPONSE.from_py(message, response_record),
                     [message, topic], rounds=5000)


def test_response_to_python(response_record):
    assert RESPONSE.from_py(response_with('lists'), response_record) == (True, None)
    module = sys.modules[MESSAGE_MODULE]
    assert_no_growth(lambda: RESPONSE.to_py(response_record),
                     [module, GetVisualTopics_Response])


def test_the_whole_road():
    message = response_with('tuples')
    handle = RESPONSE.fastrtps_handle()

    def travel():
        with RESPONSE.record() as sent, RESPONSE.record() as received:
            RESPONSE.from_py(message, sent)
            SUPPORT.velmora_test_cdr_round_trip(handle, sent, received)
            back, _ = RESPONSE.to_py(received)
        assert back == message

    assert_no_growth(travel, watched_parts(message), rounds=5000)


def test_failed_sequence_allocation(response_record):
    message = response_with('lists')

    def fail_on_first_list():
        SUPPORT.velmora_test_fail_rosidl_check_after(0)
        try:
            assert RESPONSE.from_py(message, response_record)[0] is False
        finally:
            SUPPORT.velmora_test_fail_rosidl_check_after(-1)

    assert_no_growth(fail_on_first_list, watched_parts(message), rounds=5000)


def test_failure_after_stored_strings(response_record):
    # The last item fails after the others were stored into a record that held strings.
    message = lookalike_response(point_cloud_topics=NAMES + ['\udfff'])
    assert_no_growth(lambda: RESPONSE.from_py(message, response_record),
                     [message, message.point_cloud_topics] + NAMES)
