# cmake -DLIBRARY=<so> -DEXPECTED=<file> -DNM=<nm> -DREADELF=<readelf> -P check_exports.cmake
# The defined dynamic symbols, demangled, are exactly the lines of EXPECTED, and no NEEDED
# entry names a velmora library.

execute_process(COMMAND ${NM} -DC --defined-only ${LIBRARY}
  OUTPUT_VARIABLE nm_output RESULT_VARIABLE nm_result)
if(NOT nm_result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()

# Lines are "<address> <type> <name>"; the names may hold spaces but no semicolons.
string(REGEX MATCHALL "[^\n]+" nm_lines "${nm_output}")
set(exported)
foreach(line ${nm_lines})
  string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${line}")
  list(APPEND exported "${name}")
endforeach()
file(STRINGS ${EXPECTED} expected)

set(unexpected ${exported})
list(REMOVE_ITEM unexpected ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
if(unexpected OR missing)
  string(REPLACE ";" "\n    " unexpected "${unexpected}")
  string(REPLACE ";" "\n    " missing "${missing}")
  message(FATAL_ERROR "exported symbols differ\n  unexpected:\n    ${unexpected}\n"
    "  missing:\n    ${missing}")
endif()

execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic)
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(needed MATCHES "velmora")
  message(FATAL_ERROR "a velmora library is NEEDED: ${needed}")
endif()
