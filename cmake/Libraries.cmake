find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(meshoptimizer REQUIRED)

# Only the engine sees these; scripts and content never do.
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
  bullet freetype2 glesv2 libcurl libenet openal openssl sdl2 sqlite3 stb)
pkg_check_modules(TLS REQUIRED IMPORTED_TARGET openssl)
