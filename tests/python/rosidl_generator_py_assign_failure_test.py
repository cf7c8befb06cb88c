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
A string that cannot be stored fails the conversion with MemoryError.

Runs with the allocation-failure interposer preloaded, failing every block of one size,
which rosidl_runtime_c__String__assign asks for when storing a name of that length.
"""

import ctypes
import os

import pytest

from velmora.srv import GetVisualTopics_Response

from conftest import RESPONSE, assert_no_growth

FAIL_ALLOC = os.environ.get('VELMORA_FAIL_ALLOC')
pytestmark = pytest.mark.skipif(not FAIL_ALLOC, reason='needs the interposer preloaded')

# Room for the text and its NUL; no other block of the conversion has this size.
LENGTH = 40001
REFUSED = 'r' * LENGTH


@pytest.fixture
def refuse_long_names():
    fail = ctypes.CDLL(FAIL_ALLOC).velmora_fail_alloc_of_size
    fail.argtypes = [ctypes.c_size_t]
    fail(LENGTH + 1)
    yield
    fail(0)


def test_failed_assign_raises_memory_error(response_record, refuse_long_names):
    message = GetVisualTopics_Response(
        depth_image_topics=['/depth'], rgb_image_topics=['/rgb', REFUSED, '/after'])
    result, error = RESPONSE.from_py(message, response_record)
    assert result is False
    assert type(error) is MemoryError
    assert str(error) == "unable to store item 1 of 'rgb_image_topics'"
    record = RESPONSE.view(response_record)
    assert record.depth_image_topics.texts() == [b'/depth']
    assert record.rgb_image_topics.texts() == [b'/rgb', b'', b'']


def test_other_lengths_still_convert(response_record, refuse_long_names):
    message = GetVisualTopics_Response(point_cloud_topics=['p' * (LENGTH - 1), 'p' * (LENGTH + 1)])
    assert RESPONSE.from_py(message, response_record) == (True, None)


def test_failed_assign_leaks_nothing(response_record, refuse_long_names):
    message = GetVisualTopics_Response(camera_info_topics=['/info' * 400, REFUSED])
    assert_no_growth(lambda: RESPONSE.from_py(message, response_record),
                     [message, message.camera_info_topics, REFUSED], rounds=5000)
