// Copyright 2026 velmora maintainers
//
// Licensed under the Apache License, Version 2.0 (the "License");
// you may not use this file except in compliance with the License.
// You may obtain a copy of the License at
//
//     http://www.apache.org/licenses/LICENSE-2.0
//
// Unless required by applicable law or agreed to in writing, software
// distributed under the License is distributed on an "AS IS" BASIS,
// WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
// See the License for the specific language governing permissions and
// limitations under the License.

#ifndef TESTS__SUPPORT__CHILD_PROCESS_HPP_
#define TESTS__SUPPORT__CHILD_PROCESS_HPP_

// A forked child that runs `body` until the test stops it, so that a peer's octets cross
// the network instead of Cyclone's in-process shortcut. Fork before this process starts
// any middleware thread. The body gets a descriptor that becomes readable when it should
// stop; its result is the child's exit status.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

class ChildProcess
{
public:
  explicit ChildProcess(const std::function<int(int stop)> & body)
  {
    int ends[2];
    if (pipe(ends) != 0) {
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      close(ends[1]);
      _exit(body(ends[0]));
    }
    close(ends[0]);
    stop_ = ends[1];
  }

  ~ChildProcess() {stop();}

  ChildProcess(const ChildProcess &) = delete;
  ChildProcess & operator=(const ChildProcess &) = delete;

  // Tells the child to stop and returns its exit status; killed after 20 s: -1.
  int stop()
  {
    if (stop_ >= 0) {
      close(stop_);
      stop_ = -1;
    }
    if (pid_ <= 0) {
      return status_;
    }
    int status = 0;
    pid_t done = 0;
    for (int waited = 0; waited < 2000 && (done = waitpid(pid_, &status, WNOHANG)) == 0; ++waited) {
      usleep(10000);
    }
    if (done == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    status_ = done == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return status_;
  }

  // For the body: whether the test has asked it to stop.
  static bool asked_to_stop(int stop)
  {
    pollfd end{stop, POLLIN, 0};
    return poll(&end, 1, 0) > 0;
  }

private:
  pid_t pid_ = -1;
  int stop_ = -1;
  int status_ = -1;
};

#endif  // TESTS__SUPPORT__CHILD_PROCESS_HPP_
