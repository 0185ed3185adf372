# Runs the driver on SCRIPT and compares what it prints with EXPECTED.
execute_process(COMMAND ${DRIVER} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "driver failed (${rc}): ${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "driver printed:\n${out}\nexpected:\n${expected}")
endif()
