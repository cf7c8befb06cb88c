#!/bin/sh
# One request along the whole road: the C++ server in the background, the Python-side
# client in front, both bounded in time.   Usage: run-road.sh <build-dir> [domain]
set -u
build=${1:?usage: run-road.sh <build-dir> [domain]}
domain=${2:-77}
# The C dispatcher opens the C type support by file name.
LD_LIBRARY_PATH="$build/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export LD_LIBRARY_PATH

timeout 30 "$build/bin/velmora_road_server" --domain "$domain" --requests 1 --timeout 20 &
server=$!
timeout 25 "$build/bin/velmora_road_client" --domain "$domain" --python "$build/python" \
  --timeout 15
client_status=$?
if [ "$client_status" -ne 0 ]; then
  kill "$server" 2>/dev/null
fi
wait "$server"
server_status=$?
if [ "$client_status" -ne 0 ]; then
  exit "$client_status"
fi
exit "$server_status"
