# A failing driver script is reported as failing, whatever it prints: runs
# run_script.cmake on a script that prints the words of a skipped test and
# differs from its expected file, and checks that it fails and that its
# output is not read as a skip.
include(${CMAKE_CURRENT_LIST_DIR}/skip_marker.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -DDRIVER=${DRIVER} -DSCRIPT=${SCRIPT} -DEXPECTED=${EXPECTED}
                        -P ${CMAKE_CURRENT_LIST_DIR}/run_script.cmake
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "a script that prints what is not expected passed:\n${out}")
endif()
if(NOT out MATCHES "DRIVER-SCRIPT-NOT-RUN skipped")
  message(FATAL_ERROR "the script's output is not in the failure's report:\n${out}")
endif()
if(out MATCHES "${DRIVER_SCRIPT_SKIP_REGEX}")
  message(FATAL_ERROR "a failing script reads as skipped:\n${out}")
endif()
