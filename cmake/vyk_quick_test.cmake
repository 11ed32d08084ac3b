# vyk_add_quick_test(NAME <name> DIR <folder of tst_*.qml> [LINKS <targets...>] [WIDGETS])
#
# One Qt Quick Test program per folder of QML test files. Its runner
# (tests/quick_test/) makes the program's resources reachable, loads the
# typeface and registers the native types the documents name, so a test
# imports the documents as the program does:
#   import "qrc:/style"            (the Style singleton)
#   import "qrc:/views/widgets"    (the shared widgets)
# ctest runs it without a display: the offscreen platform with Qt Quick's
# software renderer, so no OpenGL is needed. WIDGETS runs the tests under a
# QApplication, which Qt Charts' ChartView needs.
get_filename_component(VYK_QUICK_TEST_RUNNER_DIR "${CMAKE_CURRENT_LIST_DIR}/../tests/quick_test" ABSOLUTE)

# The runner and the native types the documents name, compiled once for every
# program.
function(vyk_quick_test_fixtures)
  if(TARGET vyk_quick_test_fixtures)
    return()
  endif()
  add_library(vyk_quick_test_fixtures STATIC
    ${VYK_QUICK_TEST_RUNNER_DIR}/quick_fixtures.h
    ${VYK_QUICK_TEST_RUNNER_DIR}/quick_fixtures.cpp
    ${VYK_QUICK_TEST_RUNNER_DIR}/quick_test_main.cpp)
  set_target_properties(vyk_quick_test_fixtures PROPERTIES AUTOMOC ON)
  target_include_directories(vyk_quick_test_fixtures PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(vyk_quick_test_fixtures PRIVATE ${VYK_WARNINGS})
  vyk_test_code_options(vyk_quick_test_fixtures)
  target_link_libraries(vyk_quick_test_fixtures PUBLIC
    vyk_bridge_resources vyk_bridge_registration vyk_bridge_widgets vyk_bridge_models
    Qt5::QuickTest Qt5::Quick Qt5::Qml Qt5::Gui)
  # The layering test holds it to its links like a test program.
  set_target_properties(vyk_quick_test_fixtures PROPERTIES VYK_FOLDER "${VYK_QUICK_TEST_RUNNER_DIR}")
  set_property(GLOBAL APPEND PROPERTY VYK_TEST_PROGRAMS vyk_quick_test_fixtures)
endfunction()

function(vyk_add_quick_test)
  cmake_parse_arguments(ARG "WIDGETS" "NAME;DIR" "LINKS" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_DIR)
    message(FATAL_ERROR "vyk_add_quick_test needs NAME and DIR")
  endif()
  get_filename_component(dir "${ARG_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  vyk_quick_test_fixtures()
  # The program's own file names its folder of test files for the runner.
  set(source_dir_file "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_source_dir.cpp")
  file(CONFIGURE OUTPUT "${source_dir_file}" @ONLY ESCAPE_QUOTES CONTENT
    "extern const char* const vyk_quick_test_source_dir;\nconst char* const vyk_quick_test_source_dir = \"@dir@\";\n")
  add_executable(${ARG_NAME} "${source_dir_file}")
  # Programs add fixtures of their own, some with QObjects.
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${ARG_NAME} PRIVATE ${VYK_WARNINGS})
  vyk_test_code_options(${ARG_NAME})
  target_link_libraries(${ARG_NAME} PRIVATE
    vyk_quick_test_fixtures vyk_bridge_resources vyk_bridge_registration vyk_bridge_enums vyk_bridge_widgets vyk_bridge_models
    Qt5::QuickTest Qt5::Quick Qt5::Qml Qt5::Gui ${ARG_LINKS})
  vyk_workers_at_test_priority(${ARG_NAME})
  set_target_properties(${ARG_NAME} PROPERTIES VYK_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY VYK_TEST_PROGRAMS ${ARG_NAME})
  set(widgets "")
  if(ARG_WIDGETS)
    set(widgets -widgets)
  endif()
  add_test(NAME quick.${ARG_NAME} COMMAND ${ARG_NAME} ${widgets} -input "${dir}")
  # The whole program is one test: up to some ten seconds on an idle machine,
  # ten times that and more beside busy programs on a loaded one. The time
  # limit is for a program that hangs.
  set_tests_properties(quick.${ARG_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
    TIMEOUT 600)
endfunction()
