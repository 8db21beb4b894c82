# Project-wide CMake helpers.

# Warnings for our own code: -Wall -Wextra, fatal.
function(vx_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A GoogleTest program under tests/: vx_test(NAME SOURCES... LIBS...)
function(vx_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  vx_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VX_BUILD_DIR=${CMAKE_BINARY_DIR};VX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# Resource scripts compiled into a target: vx_add_resources(TARGET SCRIPT)
include(resources)
include(vxcontrol)
