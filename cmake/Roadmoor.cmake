# Helpers shared by every folder, so each folder's CMakeLists.txt stays a few lines.

# roadmoor_library(NAME SOURCES... DEPS ...): one static library per folder; the
# repository root is the include root ("engine/core/Node.h").
function(roadmoor_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ROADMOOR_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# roadmoor_test(NAME SOURCES... DEPS ...): one GoogleTest executable, registered with CTest.
function(roadmoor_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ROADMOOR_CONTENT_DIR="${ROADMOOR_CONTENT_DIR}"
                                             ROADMOOR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# roadmoor_bench(NAME SOURCES... DEPS ...): a Google Benchmark program (not run by the tests).
function(roadmoor_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE ROADMOOR_CONTENT_DIR="${ROADMOOR_CONTENT_DIR}")
endfunction()

# roadmoor_fuzz(NAME SOURCE CORPUS DIR DICT FILE DEPS ...): a libFuzzer target under clang;
# under any other compiler the same entry point is linked to a small driver that runs the
# seed corpus once, and that run is a test.
function(roadmoor_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS;DICT" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}.seeds COMMAND ${name} -runs=0 -dict=${ARG_DICT} ${ARG_CORPUS})
  else()
    target_sources(${name} PRIVATE ${ROADMOOR_ROOT}/fuzz/SeedCorpusDriver.cpp)
    add_test(NAME ${name}.seeds COMMAND ${name} ${ARG_CORPUS})
  endif()
endfunction()

# roadmoor_folder_library(NAME DEPS ...): a library of every .cpp below the calling folder,
# made only once the folder has sources. Dependencies that are not built yet are skipped,
# so a subsystem can name the neighbours it will call before they exist.
function(roadmoor_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  list(TRANSFORM ARG_DEPS REPLACE "(.+)" "$<TARGET_NAME_IF_EXISTS:\\1>" OUTPUT_VARIABLE deps)
  roadmoor_library(${name} SOURCES ${sources} DEPS ${deps})
endfunction()

# roadmoor_folder_test(NAME LIBRARY DEPS ...): one test executable of every .cpp below the
# calling folder, once it has sources and its library exists.
function(roadmoor_folder_test name library)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources OR NOT TARGET ${library})
    return()
  endif()
  list(TRANSFORM ARG_DEPS REPLACE "(.+)" "$<TARGET_NAME_IF_EXISTS:\\1>" OUTPUT_VARIABLE deps)
  roadmoor_test(${name} SOURCES ${sources} DEPS ${library} engine_testing ${deps})
endfunction()
