add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)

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

# A layer's sources include its headers, and those of the layers below, as "<folder>/...". Each layer finds its own
# folder through a link in the build, `layers/<target>-own`, and shows others only `layers/<target>`: a link to the whole
# folder, or to each of the headers listed after SHOWN. What a layer does not show, the compiler does not find from
# outside, so an include that runs the wrong way fails to compile.
function(zul_layer_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "SHOWN")
  set(own ${CMAKE_BINARY_DIR}/layers/${target}-own)
  file(MAKE_DIRECTORY ${own})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${own}/${folder} SYMBOLIC)
  target_include_directories(${target} PRIVATE ${own})
  if(NOT DEFINED layer_SHOWN)
    target_include_directories(${target} INTERFACE ${own})
    return()
  endif()
  zul_show_headers(${target} ${folder} ${layer_SHOWN})
endfunction()

# Shows the headers, relative to src/<folder>, to whatever links the target.
function(zul_show_headers target folder)
  set(shown ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${shown})
  foreach(header IN LISTS ARGN)
    set(source ${PROJECT_SOURCE_DIR}/src/${folder}/${header})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "${target} shows ${folder}/${header}, which does not exist")
    endif()
    cmake_path(GET header PARENT_PATH parent)
    file(MAKE_DIRECTORY ${shown}/${folder}/${parent})
    file(CREATE_LINK ${source} ${shown}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} INTERFACE ${shown})
endfunction()
