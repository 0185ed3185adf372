# Runs the driver on SCRIPT and compares what it prints with EXPECTED.
# With BARE_X_SCREEN (for example 1366x768) it runs on a virtual X server of
# that size with no window manager; with LIVE as well, in the driver's live
# mode, its input sent through that X server. Where there is no virtual X
# server the test is skipped. A virtual server that fails to come up on a
# busy machine is given a second try.
include(${CMAKE_CURRENT_LIST_DIR}/skip_marker.cmake)
set(command ${DRIVER})
set(attempts 1)
if(BARE_X_SCREEN)
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN)
    message("${DRIVER_SCRIPT_SKIP_MARKER} no virtual X server")
    return()
  endif()
  set(ENV{QT_QPA_PLATFORM} xcb)
  set(command ${XVFB_RUN} -a -s "-screen 0 ${BARE_X_SCREEN}x24" ${DRIVER})
  if(LIVE)
    list(APPEND command --live)
  endif()
  set(attempts 2)
endif()
file(READ ${EXPECTED} expected)
foreach(attempt RANGE 1 ${attempts})
  execute_process(COMMAND ${command} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc EQUAL 0 AND out STREQUAL expected)
    return()
  endif()
  message("attempt ${attempt}: driver ended with ${rc}: ${err}")
endforeach()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "driver failed (${rc}): ${err}")
endif()
message(FATAL_ERROR "driver printed:\n${out}\nexpected:\n${expected}")
