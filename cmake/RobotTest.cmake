# robot_discover_suites(<target> TEST_PREFIX <prefix> [TEST_FILTER <filter>]
#                       DISCOVERY_TIMEOUT <seconds> PROPERTIES <name value...>
#                       [EXECUTOR <wrapper args...>])
#
# Registers the test program with CTest suite by suite, once it is built:
# the CTest test <prefix><Suite> runs the suite's tests in one process (a
# test's own folder and answerer come from the test main), so a run does not
# start the program, Qt and the sanitizers once per test. `ctest -R <Suite>`
# runs a suite; the program itself with --gtest_filter runs single tests.
# EXECUTOR: the wrapper of these tests, in place of the target's emulator.
function(robot_discover_suites target)
  cmake_parse_arguments(D "" "TEST_PREFIX;TEST_FILTER;DISCOVERY_TIMEOUT" "PROPERTIES;EXECUTOR" ${ARGN})
  get_property(count TARGET ${target} PROPERTY ROBOT_SUITE_LISTS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR count "${count} + 1")
  set_property(TARGET ${target} PROPERTY ROBOT_SUITE_LISTS ${count})
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites${count}.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites${count}_include.cmake")
  get_property(executor TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  if(D_EXECUTOR)
    set(executor ${D_EXECUTOR})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${ctest_file}"
    COMMAND "${CMAKE_COMMAND}"
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_EXECUTOR=${executor}"
            -D "TEST_PREFIX=${D_TEST_PREFIX}"
            -D "TEST_FILTER=${D_TEST_FILTER}"
            -D "TEST_PROPERTIES=${D_PROPERTIES}"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "TEST_DISCOVERY_TIMEOUT=${D_DISCOVERY_TIMEOUT}"
            -D "CTEST_FILE=${ctest_file}"
            -P "${CMAKE_SOURCE_DIR}/cmake/RobotTestSuites.cmake"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# robot_add_gtest(<target> LABEL <area> SOURCES <files...> [LIBS <libs...>] [XVFB] [WM] [SCREEN <WxH>]
#                 [SCREENS <WxH...>] [FILTER <filter>] [NO_UNITY])
#
# One GoogleTest program, registered suite by suite with CTest. Every test
# runs on Qt's offscreen platform in its own temporary working folder (the
# test main creates it), carries the label of its area so that `ctest -L
# <area>` runs one area, and meets message boxes through the scripted
# answerer.
# XVFB: the program needs an X display and runs under xvfb-run.sh.
# WM: the program needs a window manager (frames, stacking, the screen's
# edges): it runs under xvfb-run.sh on Qt's xcb platform and starts openbox
# on that display itself (platform/testing/wm.h); its CTest tests are named
# <area>.wm.<Suite>.
# SCREEN: the X display's size (1024x768 when not given); a WM program's
# tests are then named <area>.wm.<WxH>.<Suite>.
# SCREENS: the tests run once on a display of each size; their CTest tests
# are named <area>.wm.<WxH>.<Suite>.
# FILTER: the GoogleTest filter of the tests registered (all when not given).
function(robot_add_gtest target)
  cmake_parse_arguments(T "XVFB;WM;NO_UNITY" "LABEL;SCREEN;FILTER" "SOURCES;LIBS;SCREENS" ${ARGN})
  set(env ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  set(prefix "${T_LABEL}.")
  if(T_WM)
    set(T_XVFB ON)
    # Its suites may share names with the area's other suites.
    set(prefix "${T_LABEL}.wm.")
    if(T_SCREEN)
      set(prefix "${prefix}${T_SCREEN}.")
    endif()
    set(env ENVIRONMENT "QT_QPA_PLATFORM=xcb")
    # On xcb the toolkit opens a D-Bus connection, whose library keeps a
    # buffer to the process's end.
    if(ROBOT_SANITIZE)
      list(APPEND env ENVIRONMENT_MODIFICATION
           "LSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/platform/testing/wm-lsan.supp")
    endif()
  endif()
  if(NOT T_LABEL)
    message(FATAL_ERROR "robot_add_gtest(${target}): LABEL is required")
  endif()
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} robot_testmain GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE ROBOT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TEST_DATA_DIR_DEFAULT="${CMAKE_CURRENT_SOURCE_DIR}/data")
  # Test code is compiled without optimisation: it runs briefly, while the
  # optimiser (and the sanitizers on top of it) would take most of the build.
  target_compile_options(${target} PRIVATE -O0)
  # The test sources of one program share most of their headers: compiled a
  # few at a time they are parsed once per batch.
  # NO_UNITY: the sources define helpers of the same name apart.
  if(NOT T_NO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  endif()
  if(ROBOT_SANITIZE)
    # The leak checker finds the test main's suppressions only through the
    # dynamic symbol table.
    target_link_options(${target} PRIVATE "LINKER:--export-dynamic-symbol=__lsan_default_suppressions")
    # Undefined behaviour is checked in the program's libraries; checking
    # the tests' own code too would take a third of their build.
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
  if(T_XVFB)
    # Discovery and every test run go through xvfb-run.sh.
    find_program(XVFB Xvfb REQUIRED)
    find_program(XAUTH xauth REQUIRED)
    set(xvfb ${CMAKE_SOURCE_DIR}/cmake/xvfb-run.sh)
    if(T_SCREEN)
      list(APPEND xvfb --screen ${T_SCREEN})
    endif()
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR "${xvfb}")
    set(serial RUN_SERIAL TRUE)
  endif()
  if(T_SCREENS)
    foreach(size IN LISTS T_SCREENS)
      robot_discover_suites(${target}
        TEST_PREFIX "${prefix}${size}."
        TEST_FILTER "${T_FILTER}"
        DISCOVERY_TIMEOUT 120
        EXECUTOR ${xvfb} --screen ${size}
        PROPERTIES LABELS "${T_LABEL}" ${env} ${serial})
    endforeach()
  else()
    robot_discover_suites(${target}
      TEST_PREFIX "${prefix}"
      TEST_FILTER "${T_FILTER}"
      DISCOVERY_TIMEOUT 120
      PROPERTIES LABELS "${T_LABEL}" ${env} ${serial})
  endif()
endfunction()

# robot_rerun_tests(<target> LABEL <area> TAG <tag> FILTER <gtest filter> PROPERTIES <name value...>)
#
# Runs the target's tests that match FILTER a second time with other test
# properties (an ENVIRONMENT); their CTest names hold ".<tag>."
# (`ctest -R "\\.<tag>\\."` runs them alone).
function(robot_rerun_tests target)
  cmake_parse_arguments(T "" "LABEL;TAG;FILTER" "PROPERTIES" ${ARGN})
  robot_discover_suites(${target}
    TEST_PREFIX "${T_LABEL}.${T_TAG}."
    TEST_FILTER "${T_FILTER}"
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS "${T_LABEL}" ${T_PROPERTIES})
endfunction()

# robot_comma_locale_tests(<target> LABEL <area> FILTER <gtest filter>)
#
# Runs the target's tests that match FILTER a second time with the C
# library's locale set to German (decimal comma), as a German desktop sets it:
# files and fields must hold the same numbers. The test main makes the locale
# with localedef when the machine lacks it, and skips when it cannot. Their
# names hold ".comma.".
function(robot_comma_locale_tests target)
  cmake_parse_arguments(T "" "LABEL;FILTER" "" ${ARGN})
  robot_rerun_tests(${target} LABEL "${T_LABEL}" TAG comma FILTER "${T_FILTER}"
                    PROPERTIES ENVIRONMENT "ROBOT_TEST_LOCALE=de_DE.UTF-8")
endfunction()

# robot_scaled_screen_tests(<target> LABEL <area> FILTER <gtest filter>)
#
# Runs the target's tests that match FILTER a second time on an offscreen
# screen scaled to 200 % (two pixels of the screen to a unit of the
# program's windows), as a high-resolution desktop shows them; the tests
# find the scale they run at in ROBOT_TEST_SCALE. Their names hold
# ".scale2.".
function(robot_scaled_screen_tests target)
  cmake_parse_arguments(T "" "LABEL;FILTER" "" ${ARGN})
  robot_rerun_tests(${target} LABEL "${T_LABEL}" TAG scale2 FILTER "${T_FILTER}"
                    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/platform/testing/scale2.json"
                               ENVIRONMENT_MODIFICATION "ROBOT_TEST_SCALE=set:2")
endfunction()
