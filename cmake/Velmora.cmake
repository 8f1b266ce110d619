# Shared build settings of the Velmora targets.

add_library(velmora_options INTERFACE)
target_compile_options(velmora_options INTERFACE -Wall -Wextra -Woverloaded-virtual)
target_include_directories(velmora_options INTERFACE ${CMAKE_SOURCE_DIR})
if(VELMORA_WERROR)
  target_compile_options(velmora_options INTERFACE -Werror)
endif()
# GCC's "undefined" leaves out float-cast-overflow (a double cast to an int it does not fit); it is asked for
# by name.
if(VELMORA_SANITIZE)
  target_compile_options(velmora_options INTERFACE -fsanitize=address,undefined,float-cast-overflow
                                                   -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(velmora_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()

# velmora_library(NAME folder DEPS ...): a static library of every .cpp in the folder (not recursive).
function(velmora_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC velmora_options ${ARG_DEPS})
endfunction()

# velmora_test(NAME folder DEPS ...): one GoogleTest executable of every .cpp in a tests folder.
function(velmora_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE velmora_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
