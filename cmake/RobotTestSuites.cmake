# Run after a test program is built (cmake -P): lists its tests and writes
# one CTest test per test suite, which runs the suite's tests in one process,
# in a random order (the seed is printed; GTEST_RANDOM_SEED=<seed> repeats it),
# so that no test passes only for what ran before it.
#
# TEST_EXECUTABLE, TEST_EXECUTOR (a wrapper such as xvfb-run.sh, or empty),
# TEST_PREFIX, TEST_FILTER (a GoogleTest filter, or empty for every test),
# TEST_PROPERTIES (name;value pairs for set_tests_properties),
# TEST_WORKING_DIR, TEST_DISCOVERY_TIMEOUT, CTEST_FILE.

set(filter_arg)
if(TEST_FILTER)
  set(filter_arg "--gtest_filter=${TEST_FILTER}")
endif()
execute_process(
  COMMAND ${TEST_EXECUTOR} "${TEST_EXECUTABLE}" --gtest_list_tests ${filter_arg}
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# "Suite." lines, each followed by "  Test" lines; parameters come after a '#'.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" name)
  if(name STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^ ")
    list(APPEND "tests_${suite}" "${suite}.${name}")
  elseif(name MATCHES "^(.+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
  endif()
endforeach()

set(script "")
foreach(suite IN LISTS suites)
  # A filter may take part of a suite: then its tests are named one by one.
  if(TEST_FILTER)
    list(JOIN "tests_${suite}" ":" only)
  else()
    set(only "${suite}.*")
  endif()
  set(name "${TEST_PREFIX}${suite}")
  string(APPEND script "add_test([==[${name}]==]")
  foreach(word IN LISTS TEST_EXECUTOR ITEMS "${TEST_EXECUTABLE}" "--gtest_filter=${only}" "--gtest_shuffle")
    string(APPEND script " [==[${word}]==]")
  endforeach()
  string(APPEND script ")\nset_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]")
  foreach(word IN LISTS TEST_PROPERTIES)
    string(APPEND script " [==[${word}]==]")
  endforeach()
  string(APPEND script ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
