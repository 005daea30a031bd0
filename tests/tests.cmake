# The tests of every layer, the window tests, the scripts' checks and the fuzz
# seed replays; included by CMakeLists.txt when BUILD_TESTING is on, in its
# scope (CMAKE_CURRENT_SOURCE_DIR is the source folder).

# Tests: tests/<layer>/*_test.cpp become one GoogleTest executable per layer.
# The source folder as the tests see it: under Wine the Unix root is drive Z:.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(CORVANE_TEST_SOURCE_DIR "Z:${CMAKE_CURRENT_SOURCE_DIR}")
else()
  set(CORVANE_TEST_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
endif()
if(CMAKE_CROSSCOMPILING)
  # No GoogleTest package for the target system: built from Debian's sources.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
add_library(corvane_test_main STATIC tests/support/test_main.cpp)
target_link_libraries(corvane_test_main PUBLIC GTest::gtest)
target_include_directories(corvane_test_main PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)

# The German locale, with its decimal comma, made for the tests that run under
# it: found through LOCPATH, it needs neither root nor a locale of the system's.
# It lives in the build tree unless that tree's path can't be named in LOCPATH.
execute_process(COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/comma_locale.sh --where ${CMAKE_BINARY_DIR}
  OUTPUT_VARIABLE CORVANE_COMMA_LOCALE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(WARNING "The tests under the German locale can't run: see the line above")
elseif(NOT CORVANE_COMMA_LOCALE_DIR STREQUAL "${CMAKE_BINARY_DIR}/locale")
  message(STATUS "The tests' German locale is kept in ${CORVANE_COMMA_LOCALE_DIR}: LOCPATH can't name this build folder")
endif()
add_test(NAME locale.comma COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/comma_locale.sh ${CMAKE_BINARY_DIR})
set_tests_properties(locale.comma PROPERTIES FIXTURES_SETUP comma_locale TIMEOUT 300)
# The scripts are the same in every tree: checked in the plain one.
if(NOT CMAKE_CROSSCOMPILING AND NOT CORVANE_SANITIZE)
  add_test(NAME locale.comma_check COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/comma_locale_check.sh
    ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(locale.comma_check PROPERTIES TIMEOUT 300)
endif()

# corvane_tests(<executable> <folder under tests/> <libraries>... [COMMA_LOCALE])
# COMMA_LOCALE: its tests switch to the German locale made in this tree, named
# to them by CORVANE_COMMA_LOCALE (its folder, for LOCPATH). Under Wine the
# C runtime brings its own, and the German entries below run Wine in it.
function(corvane_tests name dir)
  cmake_parse_arguments(PARSE_ARGV 2 _opt "COMMA_LOCALE" "" "")
  set(_more "")
  if(_opt_COMMA_LOCALE AND NOT CMAKE_CROSSCOMPILING)
    set(_more ENVIRONMENT_MODIFICATION "CORVANE_COMMA_LOCALE=set:${CORVANE_COMMA_LOCALE_DIR}"
              FIXTURES_REQUIRED comma_locale)
  endif()
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  if(WIN32)
    list(APPEND _srcs ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/utf8_code_page.rc)
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${_opt_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock corvane_test_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE CORVANE_SOURCE_DIR="${CORVANE_TEST_SOURCE_DIR}")
  if(CMAKE_CROSSCOMPILING)
    # One test per executable: every test case as its own test would start the
    # emulator hundreds of times.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT "CORVANE_SOURCE_DIR=${CORVANE_TEST_SOURCE_DIR}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "CORVANE_SOURCE_DIR=${CORVANE_TEST_SOURCE_DIR}" ${_more})
  endif()
endfunction()

corvane_tests(calendar_tests calendar corvane_calendar)
corvane_tests(platform_tests platform corvane_platform COMMA_LOCALE)
corvane_tests(model_tests model "$<LINK_LIBRARY:WHOLE_ARCHIVE,tavix_model>")
corvane_tests(frame_tests frame "$<LINK_LIBRARY:WHOLE_ARCHIVE,tavix_frame>")
corvane_tests(widgets_tests widgets "$<LINK_LIBRARY:WHOLE_ARCHIVE,tavix_widgets>")
corvane_tests(dialogs_tests dialogs "$<LINK_LIBRARY:WHOLE_ARCHIVE,tavix_dialogs>")
corvane_tests(app_tests app "$<LINK_LIBRARY:WHOLE_ARCHIVE,corvane_app>")
if(WIN32 AND CMAKE_CROSSCOMPILING)
  # Under Wine the user's locale follows the Unix one: German, with its decimal
  # comma, must change neither the numbers nor anything but the language code.
  foreach(_s platform_tests app_tests)
    add_test(NAME ${_s}.german_locale COMMAND ${_s})
    set_tests_properties(${_s}.german_locale PROPERTIES TIMEOUT 600 FIXTURES_REQUIRED comma_locale ENVIRONMENT
      "LC_ALL=de_DE.UTF-8;LANG=de_DE.UTF-8;LOCPATH=${CORVANE_COMMA_LOCALE_DIR};CORVANE_EXPECT_LOCALE=de;CORVANE_SOURCE_DIR=${CORVANE_TEST_SOURCE_DIR}")
  endforeach()
  # A user named in Latin-1 has a temporary folder named so (C:\Users\J\xF6rg\...):
  # the tests' own folders in it are reached by the platform's Latin-1 paths.
  foreach(_s platform_tests dialogs_tests)
    add_test(NAME ${_s}.latin1_temp COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/latin1_temp.sh $<TARGET_FILE:${_s}>)
    set_tests_properties(${_s}.latin1_temp PROPERTIES TIMEOUT 600 ENVIRONMENT
      "CORVANE_SOURCE_DIR=${CORVANE_TEST_SOURCE_DIR};CORVANE_LAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}")
  endforeach()
endif()

# Two runs of one test executable at the same time share no file: those of
# the tests that make files, each many times over.
set(_file_tests "Font.NarrowAndWideCellsDrawTheSameGlyph:Canvas.SpriteLoadedFromPngKeepsItsTransparency:Headless.SavedPngReadsBackAsTheCanvas:TempDir.*")
add_test(NAME platform_tests.twice_at_once COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/twice_at_once.sh
  $<TARGET_FILE:platform_tests> --gtest_filter=${_file_tests} --gtest_repeat=20)
set_tests_properties(platform_tests.twice_at_once PROPERTIES TIMEOUT 600 ENVIRONMENT
  "CORVANE_SOURCE_DIR=${CORVANE_TEST_SOURCE_DIR};CORVANE_LAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}")

# Tests that drive the real binary in a real window (under Xvfb). Their helper
# looks at the window natively and draws the expected picture headless.
if(CMAKE_CROSSCOMPILING)
  # The helper runs on the building machine: the one of the Linux ci build.
  set(CORVANE_HOST_PROBE "${CMAKE_CURRENT_SOURCE_DIR}/build/ci/corvane_window_probe" CACHE FILEPATH
      "The window tests' helper built for the building machine")
  set(_probe "${CORVANE_HOST_PROBE}")
  # Built (in the ci tree) before the first window test, so the Windows build's
  # tests also run where no Linux build was made yet.
  add_test(NAME window.host_probe COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/host_probe.sh ${_probe})
  set_tests_properties(window.host_probe PROPERTIES FIXTURES_SETUP host_probe TIMEOUT 1800)
else()
  find_package(X11 REQUIRED)
  add_executable(corvane_window_probe tests/window/probe.cpp)
  target_link_libraries(corvane_window_probe PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,corvane_app>" X11::X11)
  target_compile_definitions(corvane_window_probe PRIVATE CORVANE_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  set(_probe "$<TARGET_FILE:corvane_window_probe>")
endif()
file(GLOB _window_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/window/*.sh)
foreach(_t ${_window_tests})
  get_filename_component(_n ${_t} NAME_WE)
  # Under Wine a refused display is Wine's affair, not the program's.
  if(CMAKE_CROSSCOMPILING AND _n STREQUAL "no_display")
    continue()
  endif()
  # On Linux the window menu is the window manager's, and the virtual display has none.
  if(NOT WIN32 AND _n STREQUAL "window_menu")
    continue()
  endif()
  add_test(NAME window.${_n} COMMAND bash ${_t} $<TARGET_FILE:corvane> ${_probe})
  set_tests_properties(window.${_n} PROPERTIES TIMEOUT 120)
  if(CMAKE_CROSSCOMPILING)
    # One Wine server has one foreground window: these tests take turns.
    set_tests_properties(window.${_n} PROPERTIES RESOURCE_LOCK wine_desktop FIXTURES_REQUIRED host_probe
      ENVIRONMENT "CORVANE_LAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}")
  endif()
endforeach()

# The README's pictures as this build draws them are the ones in docs/.
add_test(NAME docs.same_pictures COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/check_pictures.sh
  $<TARGET_FILE:corvane_screenshots> ${CMAKE_CURRENT_SOURCE_DIR})
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set_tests_properties(docs.same_pictures PROPERTIES
    ENVIRONMENT "CORVANE_LAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR};CORVANE_PATH_PREFIX=Z:")
endif()

# Every fuzz harness replays its seeds as a test.
if(NOT CORVANE_FUZZ)
  foreach(_f ${_fuzzers})
    get_filename_component(_n ${_f} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" _short ${_n})
    set(_n ${_n}_replay)
    add_executable(${_n} ${_f} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${_n} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,corvane_app>")
    target_include_directories(${_n} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # Named from the source folder: under Wine a path beyond Latin-1 would not
    # reach the program's arguments.
    add_test(NAME fuzz.${_short}.seeds COMMAND ${_n} fuzz/corpus/${_short}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endforeach()
endif()

# A run that finds no test fails (a build that lost its tests' registration
# would pass otherwise): the test preset of this tree says so.
get_filename_component(_tree ${CMAKE_BINARY_DIR} NAME)
if(_tree MATCHES "^(ci|asan|win64)$")
  add_test(NAME presets.no_tests_fail COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/no_tests_fail.sh
    ${CMAKE_CTEST_COMMAND} ${CMAKE_CURRENT_SOURCE_DIR}/CMakePresets.json ${_tree})
endif()
# The scripts are the same in every tree: checked in the plain one.
if(NOT CMAKE_CROSSCOMPILING AND NOT CORVANE_SANITIZE)
  add_test(NAME deps.packages COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/deps_check.sh ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME presets.no_tests_fail_check COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/no_tests_fail_check.sh
    ${CMAKE_CTEST_COMMAND} ${CMAKE_CURRENT_SOURCE_DIR})
endif()

if(CMAKE_CROSSCOMPILING)
  # Wine turns Windows names into Unix ones through the locale: one that can
  # write every name, whatever the caller's, for every test but those that
  # bring their own.
  get_property(_all_tests DIRECTORY PROPERTY TESTS)
  foreach(_t ${_all_tests})
    get_test_property(${_t} ENVIRONMENT _t_env)
    if(NOT _t_env MATCHES "LC_ALL=")
      set_property(TEST ${_t} APPEND PROPERTY ENVIRONMENT "LC_ALL=C.UTF-8")
    endif()
  endforeach()
endif()
