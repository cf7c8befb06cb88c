#!/bin/sh
# The visual-topics service on this machine, over Fast DDS shared memory: a server, stand-in
# camera and lidar drivers with the real DDS type names, and the Python client's answer.
# Then one line: the same question answered over Cyclone DDS. Cyclone binds its sockets to
# the wildcard address, so that part runs in a network namespace of its own that holds only
# lo, and is skipped, saying so, where this user may not make one.
# Everything started here is stopped here, and each program is bounded in time.
#   Usage: demo.sh <build-dir> [domain]
set -u
build=${1:?usage: demo.sh <build-dir> [domain]}
domain=${2:-77}
bin=$build/bin

# Over Fast DDS here whatever RMW_IMPLEMENTATION says: Cyclone DDS only in its namespace.
export RMW_IMPLEMENTATION=rmw_fastrtps_cpp
# The server's and stand-ins' own lines go to descriptor 3.
exec 3>&1

# A server and the stand-ins, and the Python client's answer to a refresh (the server lets
# discovery settle first), with the client options given; the client's exit status.
ask_the_service() {
  timeout 40 "$bin/velmora-visual-topics-server" --domain "$domain" --timeout 30 >&3 &
  server=$!
  timeout 40 "$bin/velmora-camera-standin" --domain "$domain" --timeout 30 \
    /camera/depth/image_raw=sensor_msgs/msg/Image \
    /camera/color/image_raw=sensor_msgs/msg/Image \
    /camera/color/camera_info=sensor_msgs/msg/CameraInfo \
    /lidar/points=sensor_msgs/msg/PointCloud2 \
    /imu/data=sensor_msgs/msg/Imu >&3 &
  cameras=$!
  trap 'kill "$server" "$cameras" 2>/dev/null' EXIT
  timeout 30 "$bin/velmora-visual-topics" --domain "$domain" --refresh --timeout 20 "$@"
  status=$?
  kill -TERM "$server" "$cameras" 2>/dev/null
  wait
  trap - EXIT
  return "$status"
}

# Run again by itself below, as the first process of a network namespace of its own: the
# answer alone, on one line.
if [ "${3:-}" = cyclonedds-inside ]; then
  export RMW_IMPLEMENTATION=rmw_cyclonedds_cpp
  exec 3>/dev/null
  ip link set lo up || exit 2
  ask_the_service --json
  exit $?
fi

ask_the_service
status=$?

if ! command -v ip >/dev/null || ! unshare --net true 2>/dev/null; then
  echo "over Cyclone DDS: not asked (it needs a network namespace of its own, not allowed here)"
elif answer=$(timeout 60 unshare --net sh "$0" "$build" "$domain" cyclonedds-inside); then
  echo "over Cyclone DDS: $answer"
else
  echo "over Cyclone DDS: no answer"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
