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
