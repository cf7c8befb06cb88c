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
Every allocation of a conversion failing in turn.

Each failure is reported, leaves a record that can be finalised and converted again, and
keeps nothing.

Runs with the allocation-failure interposer preloaded and every Python allocation going
through malloc, so that the interpreter's allocations fail too.
"""

import os

import pytest

from conftest import (
    REQUEST, RESPONSE, RESPONSE_FIELDS, alloc_sweep, assert_no_growth, lookalike,
    lookalike_response)

pytestmark = pytest.mark.skipif(
    not os.environ.get('VELMORA_FAIL_ALLOC'), reason='needs the interposer preloaded')

# Long names: each is an allocation of its own, and a kept one shows in the resident size.
NEW = {'depth_image_topics': ['/depth/' + 'd' * 600, '/depth/raw'],
       'rgb_image_topics': [],
       'camera_info_topics': ['/info/' + 'i' * 700],
       'point_cloud_topics': ['/points/a', '/points/b', '/points/' + 'p' * 800]}
HELD = {'depth_image_topics': ['/held/depth'], 'rgb_image_topics': ['/held/rgb'],
        'camera_info_topics': [], 'point_cloud_topics': ['/held/' + 'h' * 900]}
# What the converters report when memory runs out: their own texts or Python's.
OUT_OF_MEMORY = (MemoryError, RuntimeError)


def encoded(lists):
    return {field: [text.encode() for text in texts] for field, texts in lists.items()}


def record_texts(raw):
    record = RESPONSE.view(raw)
    return {field: getattr(record, field).texts() for field in RESPONSE_FIELDS}


def hold(raw):
    assert RESPONSE.from_py(lookalike_response(**HELD), raw) == (True, None)


def expect_left_whole(texts):
    """
    Give the lists a conversion failing at one list leaves.

    New lists up to the failing one, held ones after it; the failing one held, or with
    the new length and its items stored up to the failing one.
    """
    new, held = encoded(NEW), encoded(HELD)
    fields = list(RESPONSE_FIELDS)
    failing = next((f for f in fields if texts[f] != new[f]), None)
    assert failing is not None
    position = fields.index(failing)
    assert all(texts[f] == held[f] for f in fields[position + 1:]), failing
    got, want = texts[failing], new[failing]
    stored = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), len(got))
    partly = len(got) == len(want) and all(text == b'' for text in got[stored:])
    assert got == held[failing] or partly, (failing, got)


def sweep_response_from_py(raw, message):
    def attempt(n):
        hold(raw)
        (result, error), failed = RESPONSE.from_py_failing_at(message, raw, n)
        assert result is not failed, n
        if failed:
            assert isinstance(error, OUT_OF_MEMORY), (n, error)
            expect_left_whole(record_texts(raw))
        else:
            assert error is None
            assert record_texts(raw) == encoded(NEW)
        return failed
    return alloc_sweep(attempt)


def test_response_from_py(response_record):
    message = lookalike_response(**NEW)
    points = sweep_response_from_py(response_record, message)
    print(f'alloc sweep response convert_from_py: {points} failure points')
    assert points > sum(len(texts) for texts in NEW.values())
    assert_no_growth(lambda: sweep_response_from_py(response_record, message),
                     [message, *NEW.values()], rounds=200)


def sweep_response_to_py(raw):
    def attempt(n):
        (message, error), failed = RESPONSE.to_py_failing_at(raw, n)
        assert (message is None) is failed, n
        assert record_texts(raw) == encoded(NEW)
        if failed:
            assert isinstance(error, MemoryError), (n, error)
        else:
            assert all(getattr(message, f) == NEW[f] for f in RESPONSE_FIELDS)
        return failed
    return alloc_sweep(attempt)


def test_response_to_py(response_record):
    assert RESPONSE.from_py(lookalike_response(**NEW), response_record) == (True, None)
    points = sweep_response_to_py(response_record)
    print(f'alloc sweep response convert_to_py: {points} failure points')
    assert points > sum(len(texts) for texts in NEW.values())
    assert_no_growth(lambda: sweep_response_to_py(response_record), [], rounds=200)


@pytest.mark.parametrize('refresh', [True, False])
def test_request_both_ways(request_record, refresh):
    message = lookalike('GetVisualTopics_Request', refresh=refresh)

    def from_py(n):
        REQUEST.view(request_record).refresh = 2
        (result, error), failed = REQUEST.from_py_failing_at(message, request_record, n)
        assert result is not failed
        # Only the whole conversion writes the byte.
        assert REQUEST.view(request_record).refresh == (refresh if result else 2)
        assert failed is isinstance(error, MemoryError)
        return failed

    def to_py(n):
        (back, error), failed = REQUEST.to_py_failing_at(request_record, n)
        assert (back is None) is failed
        assert back is None or back.refresh is refresh
        return failed

    print(f'alloc sweep request convert_from_py: {alloc_sweep(from_py)} failure points')
    REQUEST.view(request_record).refresh = refresh
    print(f'alloc sweep request convert_to_py: {alloc_sweep(to_py)} failure points')
