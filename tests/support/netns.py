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
A network of hosts on this machine.

One network namespace per host, all joined by a bridge that lives in a namespace of its
own, addresses in 198.18.0.0/15, multicast off on every link. Nothing touches the
machine's own namespace, so no packet can leave it.

Each host gets a private /dev/shm (a tmpfs in a mount namespace of its own), since DDS
shared-memory segments there would otherwise join hosts that are meant to be apart.

Everything is removed by close() (or leaving the `with` block), also when a step failed;
a run that was killed before it could clean up is swept by the next one.
"""

import ipaddress
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# Names carry the maker's pid namespace, then its pid: only a maker seen from this pid
# namespace can be judged dead, so the namespaces of a run in another container on this
# machine are never swept.
PREFIX = 'velmorahosts%d-' % os.stat('/proc/self/ns/pid').st_ino
NETWORK = ipaddress.ip_network('198.18.0.0/15')
_OWNED = re.compile(re.escape(PREFIX) + r'(\d+)-')
_COMMAND_TIMEOUT = 20


class NamespacesNotAllowed(Exception):
    """This machine (or this user) may not create network namespaces."""


def _ip(*args, check=True):
    return subprocess.run(['ip', *args], check=check, capture_output=True, text=True,
                          timeout=_COMMAND_TIMEOUT)


def _alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True


def _namespaces():
    listed = _ip('netns', 'list', check=False).stdout.splitlines()
    return [line.split()[0] for line in listed if line.strip()]


def _kill_namespace_processes(name):
    pids = _ip('netns', 'pids', name, check=False).stdout.split()
    for pid in pids:
        try:
            os.kill(int(pid), signal.SIGKILL)
        except ProcessLookupError:
            pass


def sweep_abandoned():
    """Remove namespaces that an earlier run made and could not remove (it was killed)."""
    for name in _namespaces():
        owner = _OWNED.match(name)
        if owner and not _alive(int(owner.group(1))):
            _kill_namespace_processes(name)
            _ip('netns', 'del', name, check=False)


def probe():
    """Raise NamespacesNotAllowed with the reason when namespaces cannot be made here."""
    if shutil.which('ip') is None or shutil.which('unshare') is None:
        raise NamespacesNotAllowed('the ip and unshare commands are needed')
    name = '%s%d-probe' % (PREFIX, os.getpid())
    made = _ip('netns', 'add', name, check=False)
    if made.returncode != 0:
        raise NamespacesNotAllowed(made.stderr.strip() or 'ip netns add failed')
    _ip('netns', 'del', name, check=False)


def skip_unless_allowed():
    """Skips the calling test, with the reason, where namespaces cannot be made here."""
    import pytest
    try:
        probe()
    except NamespacesNotAllowed as reason:
        pytest.skip('network namespaces are not allowed here: %s' % reason)


class Host:
    """One namespace with one address on the bridge."""

    def __init__(self, network, name, address):
        self.network = network
        self.name = name
        self.address = address

    def start(self, argv, env=None, seconds=120, log=None, cwd=None):
        """
        Start argv on this host, bounded by `seconds`.

        Its output goes to a log file (kept for failure messages) unless `log` is
        subprocess.PIPE.
        """
        return self.network._start(self, argv, env, seconds, log, cwd)

    def run(self, argv, env=None, seconds=60):
        """Run argv to its end on this host; gives (status, stdout, stderr)."""
        process = self.start(argv, env=env, seconds=seconds, log=subprocess.PIPE)
        out, err = process.communicate(timeout=seconds + 10)
        self.network.stop(process)
        return process.returncode, out, err

    def read(self, path):
        """Read a file as this host's kernel shows it (for example /proc/net/snmp)."""
        return subprocess.run(['ip', 'netns', 'exec', self.namespace, 'cat', path],
                              check=True, capture_output=True, text=True,
                              timeout=_COMMAND_TIMEOUT).stdout

    @property
    def namespace(self):
        return self.network._namespace(self.name)


class LoopbackHost:
    """
    A namespace of its own that holds only `lo`, brought up.

    What runs there reaches nothing outside and nothing outside sees it. Commands run
    inside behind `prefix`; close() (or leaving the `with` block) ends them and removes
    the namespace.
    """

    def __init__(self):
        sweep_abandoned()
        self.namespace = '%s%d-%d-lo' % (PREFIX, os.getpid(), id(self) % 100000)
        _ip('netns', 'add', self.namespace)
        try:
            _ip('-n', self.namespace, 'link', 'set', 'lo', 'up')
        except BaseException:
            self.close()
            raise
        self.prefix = ('ip', 'netns', 'exec', self.namespace)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        _kill_namespace_processes(self.namespace)
        _ip('netns', 'del', self.namespace, check=False)


# Inside the host's namespace, a mount namespace of its own with an empty /dev/shm.
_PRIVATE_SHM = 'mount -t tmpfs -o size=256m,mode=1777 tmpfs /dev/shm && exec "$@"'


class Network:
    """Hosts named by the caller, in creation order 198.18.0.1, 198.18.0.2, ..."""

    def __init__(self, names):
        sweep_abandoned()
        self._tag = '%s%d-%d' % (PREFIX, os.getpid(), id(self) % 100000)
        self._made = []
        self._processes = []
        self._logs = tempfile.TemporaryDirectory(prefix='velmora-hosts-')
        self.hosts = {}
        self._added = 0
        try:
            self._make_namespace('bridge')
            self._bridge('link', 'add', 'br0', 'type', 'bridge')
            self._bridge('link', 'set', 'br0', 'multicast', 'off', 'up')
            for name in names:
                self.add(name)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def __getitem__(self, name):
        return self.hosts[name]

    def add(self, name):
        """Add a host with the next address; a removed host's address is not reused."""
        index = self._added
        self._added += 1
        address = str(NETWORK.network_address + index + 1)
        namespace = self._make_namespace(name)
        port = 'v%d' % index
        # Both ends are made inside the bridge's namespace, then one moves to the host.
        self._bridge('link', 'add', port, 'type', 'veth', 'peer', 'name', 'eth0',
                     'netns', namespace)
        self._bridge('link', 'set', port, 'master', 'br0', 'multicast', 'off', 'up')
        _ip('-n', namespace, 'link', 'set', 'lo', 'up')
        _ip('-n', namespace, 'addr', 'add', '%s/%d' % (address, NETWORK.prefixlen),
            'dev', 'eth0')
        _ip('-n', namespace, 'link', 'set', 'eth0', 'multicast', 'off', 'up')
        self.hosts[name] = Host(self, name, address)
        return self.hosts[name]

    def remove(self, name):
        """Take a host off the network: its processes end, its namespace goes."""
        host = self.hosts.pop(name)
        for process in [p for p in self._processes if p.host is host]:
            self._stop(process)
        self._delete_namespace(host.namespace)

    @property
    def scratch(self):
        """Give a directory that lives as long as the network (logs, files programs keep)."""
        return self._logs.name

    def log(self, process):
        """Give what a process started with a log file wrote so far."""
        with open(process.log_path, encoding='utf-8', errors='replace') as log:
            return log.read()

    def stop(self, process, sig=signal.SIGTERM, seconds=10):
        """End a process (and what it started), politely first; gives its status."""
        return self._stop(process, sig, seconds)

    def close(self):
        for process in list(self._processes):
            self._stop(process)
        for namespace in reversed(list(self._made)):
            self._delete_namespace(namespace)
        self._logs.cleanup()

    def _namespace(self, name):
        return '%s-%s' % (self._tag, name)

    def _make_namespace(self, name):
        namespace = self._namespace(name)
        _ip('netns', 'add', namespace)
        self._made.append(namespace)
        # IPv6 would give every link an address of its own and send multicast solicitations.
        subprocess.run(['ip', 'netns', 'exec', namespace, 'sysctl', '-q', '-w',
                        'net.ipv6.conf.all.disable_ipv6=1',
                        'net.ipv6.conf.default.disable_ipv6=1'],
                       check=True, capture_output=True, timeout=_COMMAND_TIMEOUT)
        return namespace

    def _delete_namespace(self, namespace):
        _kill_namespace_processes(namespace)
        _ip('netns', 'del', namespace, check=False)
        self._made.remove(namespace)

    def _bridge(self, *args):
        _ip('-n', self._namespace('bridge'), *args)

    def _start(self, host, argv, env, seconds, log, cwd):
        command = ['ip', 'netns', 'exec', host.namespace,
                   'unshare', '--mount', '--propagation', 'private',
                   'sh', '-c', _PRIVATE_SHM, 'sh',
                   'timeout', '--kill-after=5', str(seconds), *argv]
        log_path = None
        if log is None:
            log_path = os.path.join(self._logs.name, '%d-%s.log' % (len(self._processes),
                                                                    host.name))
            log = open(log_path, 'w', encoding='utf-8')
        try:
            process = subprocess.Popen(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                       stdout=log,
                                       stderr=subprocess.STDOUT if log_path else log,
                                       text=True, start_new_session=True)
        finally:
            if log_path:
                log.close()
        process.host = host
        process.log_path = log_path
        self._processes.append(process)
        return process

    def _stop(self, process, sig=signal.SIGTERM, seconds=10):
        if process.poll() is None:
            try:
                os.killpg(process.pid, sig)
                process.wait(timeout=seconds)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            except ProcessLookupError:
                process.wait()
        for stream in (process.stdout, process.stderr):
            if stream:
                stream.close()
        if process in self._processes:
            self._processes.remove(process)
        return process.returncode


def wait_until(condition, seconds, step=0.1):
    """
    Poll condition() until it gives something true or the bound passes.

    Gives the last value, so that a failing check can show it.
    """
    deadline = time.monotonic() + seconds
    value = condition()
    while not value and time.monotonic() < deadline:
        time.sleep(step)
        value = condition()
    return value
