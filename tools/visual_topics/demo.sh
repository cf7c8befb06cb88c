#!/bin/sh
# The visual-topics service on this machine, over shared memory: a server, stand-in camera
# and lidar drivers with the real DDS type names, and the Python client's answer.
# Everything started here is stopped here, and each program is bounded in time.
#   Usage: demo.sh <build-dir> [domain]
set -u
build=${1:?usage: demo.sh <build-dir> [domain]}
domain=${2:-77}
bin=$build/bin

timeout 40 "$bin/velmora-visual-topics-server" --domain "$domain" --timeout 30 &
server=$!
timeout 40 "$bin/velmora-camera-standin" --domain "$domain" --timeout 30 \
  /camera/depth/image_raw=sensor_msgs/msg/Image \
  /camera/color/image_raw=sensor_msgs/msg/Image \
  /camera/color/camera_info=sensor_msgs/msg/CameraInfo \
  /lidar/points=sensor_msgs/msg/PointCloud2 \
  /imu/data=sensor_msgs/msg/Imu &
cameras=$!
trap 'kill "$server" "$cameras" 2>/dev/null' EXIT

# refresh: the server lets discovery settle before it answers.
timeout 30 "$bin/velmora-visual-topics" --domain "$domain" --refresh --timeout 20
status=$?
kill -TERM "$server" "$cameras" 2>/dev/null
wait
trap - EXIT
exit "$status"
