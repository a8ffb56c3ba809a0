# Runs the layer check on one tree and compares its verdict and its report with what the tree's
# folder expects: cmake -DROOT=<tree>/src -DEXPECT=pass|fail -P RunCheck.cmake
# <tree>/expected.txt lists lines the report must hold, <tree>/absent.txt text it must not.
set(checker ${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckLayers.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${ROOT} -P ${checker}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
# CMake wraps long message lines; the comparison reads the report as one line of words.
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${report}")

if(EXPECT STREQUAL "pass" AND NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed on ${ROOT}:\n${report}")
elseif(EXPECT STREQUAL "fail" AND result EQUAL 0)
  message(FATAL_ERROR "the check passed on ${ROOT}, which goes against the layer order")
endif()

get_filename_component(tree ${ROOT} DIRECTORY)
foreach(kind expected absent)
  if(NOT EXISTS ${tree}/${kind}.txt)
    continue()
  endif()
  file(STRINGS ${tree}/${kind}.txt lines)
  foreach(line ${lines})
    string(FIND "${flat}" "${line}" at)
    if(kind STREQUAL "expected" AND at EQUAL -1)
      message(FATAL_ERROR "the report lacks \"${line}\":\n${report}")
    elseif(kind STREQUAL "absent" AND NOT at EQUAL -1)
      message(FATAL_ERROR "the report names \"${line}\", which is no fault:\n${report}")
    endif()
  endforeach()
endforeach()
