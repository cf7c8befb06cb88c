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


"""The Python client's command line as it reaches the node's options, in this process."""

import os
import sys

import pytest

sys.path.insert(0, os.path.join(os.environ['VELMORA_BUILD'], 'python'))
import velmora_visual_topics  # noqa: E402 (from the build tree, found above)

SHARED_MEMORY, UDP = velmora_visual_topics.SHARED_MEMORY, velmora_visual_topics.UDP


@pytest.mark.parametrize('arguments, transport, peers, multicast', [
    ([], SHARED_MEMORY, [], 0),
    (['--udp'], UDP, [], 0),
    (['--udp', '--peer', '127.0.0.1'], UDP, [b'127.0.0.1'], 0),
    # Multicast discovery is a way of UDP.
    (['--multicast'], UDP, [], 1),
    (['--peer', '127.0.0.1', '--multicast'], UDP, [b'127.0.0.1'], 1),
], ids=['default', 'udp', 'udp_with_a_peer', 'multicast', 'multicast_with_a_peer'])
def test_transport_reaches_the_node_options(monkeypatch, arguments, transport, peers, multicast):
    monkeypatch.delenv('VELMORA_TRANSPORT', raising=False)
    middleware = velmora_visual_topics.load_middleware()
    options = velmora_visual_topics.node_options(
        middleware, velmora_visual_topics.parse_arguments(arguments))
    assert options.transport == transport
    assert [options.peers[i] for i in range(options.peer_count)] == peers
    assert options.multicast == multicast
