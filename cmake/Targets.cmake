add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Nearly every file needs the same standard and GLM headers, so they are parsed once for the whole build.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(zul_common_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(zul_common_headers PRIVATE
  <algorithm> <array> <coroutine> <deque> <functional> <map> <memory> <optional> <span> <string> <string_view>
  <typeindex> <unordered_map> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Further arguments are files to leave out.
function(zul_add_sources target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${ARGN})
  target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
endfunction()

# A static library of every source under a folder, but for a main.cpp.
function(zul_library target folder)
  add_library(${target} STATIC)
  zul_add_sources(${target} ${folder} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
  target_precompile_headers(${target} REUSE_FROM zul_common_headers)
endfunction()

# A program of every source under a folder.
function(zul_program target folder)
  add_executable(${target})
  zul_add_sources(${target} ${folder})
  target_precompile_headers(${target} REUSE_FROM zul_common_headers)
endfunction()
