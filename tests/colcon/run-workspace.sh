#!/bin/bash
# run-workspace.sh <velmora source> <scratch dir> <python>
# A scratch colcon workspace as a ROS 2 user makes one: this repository and two packages
# that use it, built with colcon; then, in a fresh shell that only sources the workspace,
# the programs of both users run; and colcon test runs a quick part of velmora's suite.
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
'

# The valgrind twins stay out: they are the slow part, and make test runs them already.
timeout 600 colcon test --ctest-args -LE memcheck
summary=$(colcon test-result --test-result-base build/velmora)
echo "$summary"
echo "$summary" | grep -Eq '^Summary: [1-9][0-9]* tests, 0 errors, 0 failures'
