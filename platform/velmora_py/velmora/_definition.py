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
Look-alikes of the rosidl_parser types that message classes list in SLOT_TYPES.

Used only where ROS 2's rosidl_parser is absent: same class names, same fields, so code
that reads SLOT_TYPES by name and field works with either.
"""


class BasicType:
    """A primitive type such as 'boolean'."""

    __slots__ = ('typename',)

    def __init__(self, typename):
        self.typename = typename


class UnboundedString:
    """A string without an upper bound."""

    __slots__ = ()


class UnboundedSequence:
    """A sequence without an upper bound of `value_type`."""

    __slots__ = ('value_type',)

    def __init__(self, value_type):
        self.value_type = value_type
