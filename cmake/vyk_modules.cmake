# One library per folder, declared in layer order: a module may link only the
# modules declared before it, so the order in lib/CMakeLists.txt reads as the
# layering from the platform upwards.
#
#   vyk_add_module(<name> SOURCES <files...> [LINK <targets...>] [PRIVATE_LINK <targets...>]
#                  [PCH <header...>])
#
# The module's folder is the folder of the CMakeLists.txt that declares it; it
# owns the headers below it that no deeper module owns. Includes are written
# from lib/ ("transport/usb/...") or, for the program, from app/. The matching folder under tests/ is added by
# tests/CMakeLists.txt when it exists.
#
# Every module and test program is written to the layering manifest, which the
# layering test reads to refuse an include of a module outside the link closure
# and a cycle between modules.

set_property(GLOBAL PROPERTY VYK_MODULES "")
set_property(GLOBAL PROPERTY VYK_TEST_PROGRAMS "")

function(vyk_check_link_order name)
  # A module of ours that is not a target yet is declared further down.
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "^vyk_" AND NOT TARGET ${dep})
      message(FATAL_ERROR "${name} links ${dep}, which is declared after it; declare modules in layer order")
    endif()
  endforeach()
endfunction()

function(vyk_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;PRIVATE_LINK;PCH" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  # Includes are written from the tree the module is in: lib/ or app/.
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" root "${rel}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
  target_compile_options(${name} PRIVATE ${VYK_WARNINGS})
  vyk_check_link_order(${name} ${ARG_LINK} ${ARG_PRIVATE_LINK})
  target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE ${ARG_PRIVATE_LINK})
  if(ARG_PCH)
    vyk_use_pch(${name} ${ARG_PCH})
  endif()
  set_target_properties(${name} PROPERTIES VYK_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY VYK_MODULES ${name})
endfunction()

# Precompiled third-party headers (VYK_USE_PCH): the heavy headers a target's
# files include, parsed once per target instead of once per file.
function(vyk_use_pch name)
  if(NOT VYK_USE_PCH)
    return()
  endif()
  set(headers "")
  foreach(h IN LISTS ARGN)
    list(APPEND headers "<${h}>")
  endforeach()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# The tests' own code (test programs, their mains and fakes) is compiled at -O1
# in optimised builds: it runs once per test, so -O2's code generation costs more
# than it saves. The libraries under test keep the project's optimisation.
set(VYK_TEST_OPTIMISATION "-O1" CACHE STRING
  "Optimisation of the tests' own code in optimised builds (empty: the same as the libraries)")
function(vyk_test_code_options target)
  if(VYK_TEST_OPTIMISATION)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${VYK_TEST_OPTIMISATION}>)
  endif()
endfunction()

# One precompiled header of GoogleTest, nlohmann::json and the standard headers
# most tests include, for every test program, compiled once in a small program
# of its own (a program, so that it is built with the same position-independence
# and optimisation flags as the programs that reuse it).
function(vyk_test_pch_carrier)
  if(TARGET vyk_test_pch_carrier)
    return()
  endif()
  # Written only when its text changes: a file written again at each configure
  # (and scripts/build configures every time) would be newer than its object,
  # and the carrier, its header and every program reusing it would be built
  # again on every start.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/test_pch_carrier.cpp
       CONTENT "// carries the test programs' precompiled header\n")
  add_executable(vyk_test_pch_carrier ${CMAKE_BINARY_DIR}/pch/test_pch_carrier.cpp)
  target_compile_options(vyk_test_pch_carrier PRIVATE ${VYK_WARNINGS})
  vyk_test_code_options(vyk_test_pch_carrier)
  target_link_libraries(vyk_test_pch_carrier PRIVATE GTest::gtest GTest::gmock GTest::gtest_main nlohmann_json::nlohmann_json)
  target_precompile_headers(vyk_test_pch_carrier PRIVATE <gtest/gtest.h> <nlohmann/json.hpp>
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional>
    <future> <limits> <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept> <string>
    <string_view> <thread> <utility> <variant> <vector>)
endfunction()

# vyk_workers_at_test_priority(<target>): the target's workers stay at the
# priority of the thread that starts them instead of taking the lowest, as the
# program's do (tests/workers_at_test_priority.cpp says why). For test programs
# and the test children that run workers; the program links it nowhere.
function(vyk_workers_at_test_priority target)
  if(NOT TARGET vyk_test_worker_priority)
    add_library(vyk_test_worker_priority OBJECT ${PROJECT_SOURCE_DIR}/tests/workers_at_test_priority.cpp)
    target_compile_options(vyk_test_worker_priority PRIVATE ${VYK_WARNINGS})
    vyk_test_code_options(vyk_test_worker_priority)
    target_link_libraries(vyk_test_worker_priority PRIVATE vyk_pals)
    set_target_properties(vyk_test_worker_priority PROPERTIES VYK_FOLDER "${PROJECT_SOURCE_DIR}/tests")
    set_property(GLOBAL APPEND PROPERTY VYK_TEST_PROGRAMS vyk_test_worker_priority)
  endif()
  target_link_libraries(${target} PRIVATE vyk_test_worker_priority)
endfunction()

# vyk_add_gtest(<target> [OWN_MAIN] [WORKERS_AT_LOWEST_PRIORITY] [TIMEOUT <s>]
#               SOURCES <files...> LIBS <targets...>)
# One test program per folder; every test case is its own ctest test (and so its
# own process). OWN_MAIN: the sources bring main() (for a Qt application object;
# those programs are built with Qt's flags and do not reuse the shared header).
# WORKERS_AT_LOWEST_PRIORITY: the workers take the lowest priority, as in the
# program, for the tests of that priority; the other programs' workers run at
# the test's own (vyk_workers_at_test_priority). TIMEOUT: each case's time
# limit in seconds, for a case that hangs: by default 300, where a case takes
# at most some seconds on an idle machine and ten times that and more beside
# busy programs on a loaded one.
function(vyk_add_gtest target)
  cmake_parse_arguments(ARG "OWN_MAIN;WORKERS_AT_LOWEST_PRIORITY" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # A main of several programs (a file named test_main.cpp or
  # <something>_test_main.cpp) is compiled once, into a library of its own that
  # each of them links.
  set(sources "")
  set(mains "")
  foreach(s IN LISTS ARG_SOURCES)
    get_filename_component(abs "${s}" ABSOLUTE)
    if(abs MATCHES "(^|/|_)test_main\\.cpp$")
      file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/tests" "${abs}")
      string(MAKE_C_IDENTIFIER "vyk_main_${rel}" main)
      if(NOT TARGET ${main})
        add_library(${main} STATIC ${abs})
        target_include_directories(${main} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_compile_options(${main} PRIVATE ${VYK_WARNINGS})
        vyk_test_code_options(${main})
        target_link_libraries(${main} PRIVATE ${ARG_LIBS} GTest::gtest)
        get_filename_component(main_folder "${abs}" DIRECTORY)
        set_target_properties(${main} PROPERTIES VYK_FOLDER "${main_folder}")
        set_property(GLOBAL APPEND PROPERTY VYK_TEST_PROGRAMS ${main})
      endif()
      list(APPEND mains ${main})
    else()
      list(APPEND sources "${s}")
    endif()
  endforeach()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${mains})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${target} PRIVATE ${VYK_WARNINGS})
  vyk_test_code_options(${target})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  if(NOT ARG_WORKERS_AT_LOWEST_PRIORITY)
    vyk_workers_at_test_priority(${target})
  endif()
  if(VYK_USE_PCH AND NOT ARG_OWN_MAIN)
    vyk_test_pch_carrier()
    target_precompile_headers(${target} REUSE_FROM vyk_test_pch_carrier)
  endif()
  set_target_properties(${target} PROPERTIES VYK_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY VYK_TEST_PROGRAMS ${target})
  # The test list is read from the program as the tests start: beside busy
  # programs that may take many times the second it takes alone.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# The direct links of a target that are modules of ours.
function(vyk_module_links target out)
  get_property(modules GLOBAL PROPERTY VYK_MODULES)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(result "")
  foreach(l IN LISTS links)
    if(l IN_LIST modules)
      list(APPEND result ${l})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Writes the manifest: one block per module and test program with its folder,
# its direct module links and its source files.
function(vyk_write_layering_manifest path)
  get_property(modules GLOBAL PROPERTY VYK_MODULES)
  get_property(programs GLOBAL PROPERTY VYK_TEST_PROGRAMS)
  set(text "")
  foreach(kind IN ITEMS module program)
    if(kind STREQUAL "module")
      set(names ${modules})
    else()
      set(names ${programs})
    endif()
    foreach(t IN LISTS names)
      get_target_property(folder ${t} VYK_FOLDER)
      get_target_property(sources ${t} SOURCES)
      vyk_module_links(${t} links)
      string(APPEND text "${kind} ${t}\nfolder ${folder}\n")
      foreach(l IN LISTS links)
        string(APPEND text "link ${l}\n")
      endforeach()
      foreach(s IN LISTS sources)
        if(NOT IS_ABSOLUTE "${s}")
          set(s "${folder}/${s}")
        endif()
        cmake_path(NORMAL_PATH s)
        string(APPEND text "source ${s}\n")
      endforeach()
      string(APPEND text "end\n")
    endforeach()
  endforeach()
  file(WRITE "${path}" "${text}")
endfunction()

# Definitions that name a folder of this machine for the one file of `target`
# that reads it. File by file, only that file carries them: a path on a compile
# line keeps ccache from reusing the unit in a clone in another folder. In unity
# builds the target carries them, so that the file stays in its batch (a batch
# names its files by their full path, so it is reused only in its own folder).
function(vyk_path_definitions target source)
  if(CMAKE_UNITY_BUILD)
    target_compile_definitions(${target} PRIVATE ${ARGN})
  else()
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${ARGN})
  endif()
endfunction()

# Unity builds (CMAKE_UNITY_BUILD, on in the ci preset) compile a target's files
# in batches, one compiler run per batch, which parses the shared headers and
# generates the shared template code once per batch instead of once per file.
# A file with flags or definitions of its own must be compiled alone, since a
# batch has only the target's flags: every such file is left out of the batches
# here, as are the files listed in VYK_UNITY_ALONE (a file whose code must not
# meet other files', such as one compiled for another instruction set) and the
# resource files Qt generates, which all define the same static tables.
function(vyk_unity_exclusions)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  set(dirs "${PROJECT_SOURCE_DIR}")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(target_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
          continue()
        endif()
        # Relative sources are relative to the folder that declared the target.
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_dir}")
        get_source_file_property(defs "${source}" TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
        get_source_file_property(opts "${source}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
        get_source_file_property(flags "${source}" TARGET_DIRECTORY ${target} COMPILE_FLAGS)
        get_filename_component(name "${source}" NAME)
        if(defs OR opts OR flags OR name IN_LIST VYK_UNITY_ALONE OR name MATCHES "^qrc_")
          set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()
