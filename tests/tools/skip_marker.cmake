# What a driver script's test prints first, and only then, when it cannot
# run here. ctest reads a test as skipped only when its output begins with
# it, and a failing test's output begins with run_script.cmake's own words,
# never with what the script printed.
set(DRIVER_SCRIPT_SKIP_MARKER "DRIVER-SCRIPT-NOT-RUN")
set(DRIVER_SCRIPT_SKIP_REGEX "^${DRIVER_SCRIPT_SKIP_MARKER}")
