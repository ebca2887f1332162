# The game reads its assets from the folder "assets" beside the program.
set(ZUL_ASSET_FOLDER ${CMAKE_BINARY_DIR}/assets)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/pictures/*.svg)
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "svg$" "png" output ${ZUL_ASSET_FOLDER}/${picture})
  cmake_path(GET output PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${output}
    COMMAND ${RSVG_CONVERT} --output ${output} ${PROJECT_SOURCE_DIR}/assets/${picture}
    DEPENDS assets/${picture})
  list(APPEND asset_files ${output})
endforeach()

find_file(ZUL_FONT ComicNeue-Bold.otf PATHS /usr/share/fonts/opentype/comic-neue REQUIRED)
configure_file(${ZUL_FONT} ${ZUL_ASSET_FOLDER}/fonts/ComicNeue-Bold.otf COPYONLY)

# The synthesiser is compiled for speed in every preset, and apart from the game, so only its own changes rerun it.
add_executable(zul_bake_sounds)
zul_add_sources(zul_bake_sounds tools/bake_sounds)
zul_add_sources(zul_bake_sounds src/content/sounds/synth)
target_compile_options(zul_bake_sounds PRIVATE -O2 -fno-sanitize=all)
# A tool of the build, not a layer: it compiles a piece of the content on its own.
target_include_directories(zul_bake_sounds PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sounds.stamp
  COMMAND zul_bake_sounds ${ZUL_ASSET_FOLDER}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sounds.stamp
  DEPENDS zul_bake_sounds)
list(APPEND asset_files ${CMAKE_BINARY_DIR}/sounds.stamp)

file(GLOB shaders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/shaders/*)
foreach(shader IN LISTS shaders)
  configure_file(assets/${shader} ${ZUL_ASSET_FOLDER}/${shader} COPYONLY)
endforeach()

add_custom_target(zul_assets ALL DEPENDS ${asset_files})
