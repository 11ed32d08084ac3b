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
set(VYK_QUICK_TEST_RUNNER_DIR "${CMAKE_CURRENT_LIST_DIR}/../tests/quick_test")

function(vyk_add_quick_test)
  cmake_parse_arguments(ARG "WIDGETS" "NAME;DIR" "LINKS" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_DIR)
    message(FATAL_ERROR "vyk_add_quick_test needs NAME and DIR")
  endif()
  get_filename_component(dir "${ARG_DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  add_executable(${ARG_NAME}
    ${VYK_QUICK_TEST_RUNNER_DIR}/quick_test_main.cpp
    ${VYK_QUICK_TEST_RUNNER_DIR}/quick_fixtures.h
    ${VYK_QUICK_TEST_RUNNER_DIR}/quick_fixtures.cpp)
  set_target_properties(${ARG_NAME} PROPERTIES AUTOMOC ON)
  target_include_directories(${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${ARG_NAME} PRIVATE ${VYK_WARNINGS})
  vyk_test_code_options(${ARG_NAME})
  target_compile_definitions(${ARG_NAME} PRIVATE QUICK_TEST_SOURCE_DIR="${dir}")
  target_link_libraries(${ARG_NAME} PRIVATE
    vyk_bridge_resources vyk_bridge_registration vyk_bridge_enums vyk_bridge_widgets vyk_bridge_models
    Qt5::QuickTest Qt5::Quick Qt5::Qml Qt5::Gui ${ARG_LINKS})
  set_target_properties(${ARG_NAME} PROPERTIES VYK_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY VYK_TEST_PROGRAMS ${ARG_NAME})
  set(widgets "")
  if(ARG_WIDGETS)
    set(widgets -widgets)
  endif()
  add_test(NAME quick.${ARG_NAME} COMMAND ${ARG_NAME} ${widgets} -input "${dir}")
  set_tests_properties(quick.${ARG_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
    TIMEOUT 120)
endfunction()
