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

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${CONSUMER_BUILD})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
foreach(marker
    share/velmora/package.xml
    share/velmora/srv/GetVisualTopics.srv
    share/velmora/srv/GetVisualTopics.idl
    share/ament_index/resource_index/packages/velmora
    share/ament_index/resource_index/rosidl_interfaces/velmora
    include/velmora/velmora/srv/get_visual_topics.h)
  if(NOT EXISTS ${PREFIX}/${marker})
    message(FATAL_ERROR "not installed: ${marker}")
  endif()
endforeach()
# Installed programs search lib/ beside bin/ alone; nothing installed searches the working
# directory.
run(${CMAKE_COMMAND} -DDIRECTORIES=${PREFIX}/bin "-DRUNPATH=$ORIGIN/../lib" -DREADELF=${READELF}
  -P ${SOURCE_DIR}/cmake/check_runpaths.cmake)
run(${CMAKE_COMMAND} -DDIRECTORIES=${PREFIX}/lib -DREADELF=${READELF}
  -P ${SOURCE_DIR}/cmake/check_runpaths.cmake)
run(${CMAKE_COMMAND} -S ${CONSUMER_SRC} -B ${CONSUMER_BUILD} -DCMAKE_PREFIX_PATH=${PREFIX}
  -DPython3_EXECUTABLE=${PYTHON})
run(${CMAKE_COMMAND} --build ${CONSUMER_BUILD})
run(${CONSUMER_BUILD}/consumer)
run(${CONSUMER_BUILD}/consumer_cpp)
run(${CMAKE_COMMAND} -E env PYTHONPATH=${PREFIX}/${PYTHON_INSTALL_DIR} ${PYTHON} ${CONSUMER_SRC}/consumer.py)
