#!/bin/bash
# run-workspace.sh <velmora source> <scratch dir> <python>
# A scratch colcon workspace as a ROS 2 user makes one: this repository and two packages
# that use it, built with colcon; then, in a fresh shell that only sources the workspace,
# the programs of both users and velmora's tools run; and colcon test runs a quick part of
# velmora's suite.
set -euo pipefail
source_dir=$1
work=$2
python=$3

rm -rf "$work"
mkdir -p "$work/src"
ln -s "$source_dir" "$work/src/velmora"
ln -s "$source_dir/tests/colcon/velmora_cpp_user" "$work/src/velmora_cpp_user"
ln -s "$source_dir/tests/colcon/velmora_py_user" "$work/src/velmora_py_user"
cd "$work"

# Nothing of the calling test run reaches the workspace: its setup files are all there is.
unset LD_LIBRARY_PATH PYTHONPATH AMENT_PREFIX_PATH CMAKE_PREFIX_PATH COLCON_PREFIX_PATH COLCON
export COLCON_HOME="$work/colcon-home"
jobs=$(nproc)
export MAKEFLAGS="-j$((jobs < 4 ? jobs : 4))"

# velmora's own suite: only the dispatchers' and the Python tests are built here.
timeout 1200 colcon build \
  --cmake-args "-DPython3_EXECUTABLE=$python" -DCMAKE_BUILD_TYPE=Release \
    -DVELMORA_BUILD_EXAMPLES=OFF "-DVELMORA_TEST_DIRS=typesupport_c;typesupport_cpp;python"

timeout 120 env -i HOME="$work" PATH="$PATH" bash -c '
  source install/setup.bash || exit 1  # the setup files predate "set -u"
  set -euo pipefail
  for program in visual_topics_check visual_topics_check_targets visual_topics_check_namespaced; do
    echo "== velmora_cpp_user: $program"
    "install/velmora_cpp_user/lib/velmora_cpp_user/$program"
  done
  echo "== velmora_py_user: visual_topics_check"
  install/velmora_py_user/lib/velmora_py_user/visual_topics_check > py_user.out
  cat py_user.out
  tail -n 2 py_user.out | diff - <(printf "srv/GetVisualTopics.idl\nsrv/GetVisualTopics.srv\n")

  # The tools as the workspace puts them on PATH, over shared memory on a domain of this
  # test alone: a server for two requests, and each client asks once.
  echo "== the visual-topics tools"
  for program in velmora-visual-topics-server velmora-visual-topics velmora-visual-topics-c; do
    [[ "$(command -v "$program")" == "$PWD/install/velmora/bin/$program" ]]
  done
  timeout 60 velmora-visual-topics-server --domain 14 --requests 2 --timeout 50 &
  server=$!
  trap "kill $server 2>/dev/null || true" EXIT
  for client in velmora-visual-topics velmora-visual-topics-c; do
    timeout 30 "$client" --domain 14 --timeout 20 --json
  done
  wait "$server"
'

# The valgrind twins stay out: they are the slow part, and make test runs them already.
timeout 600 colcon test --ctest-args -LE memcheck
summary=$(colcon test-result --test-result-base build/velmora)
echo "$summary"
echo "$summary" | grep -Eq '^Summary: [1-9][0-9]* tests, 0 errors, 0 failures'
