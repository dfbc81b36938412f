# The browser build (emcmake): the libraries come from the prefix scripts/web/build-deps.sh
# made, as static archives built with -pthread, under the names the native build uses.
set(LD_WEB_PREFIX "" CACHE PATH "prefix with the WebAssembly builds of the libraries")
if(NOT LD_WEB_PREFIX)
  message(FATAL_ERROR "LD_WEB_PREFIX is not set: build through scripts/web.sh")
endif()
list(APPEND CMAKE_PREFIX_PATH ${LD_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${LD_WEB_PREFIX})

# The game's workers (raster bands, the disk writers) are real threads: the page is served
# cross-origin isolated (see scripts/web/serve.py).
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)

# Ours, not the ones in emscripten's own sysroot (its SDL2 config switches on the SDL port).
foreach(pkg SDL2 SDL2_image SDL2_mixer SDL2_ttf box2d)
  set(${pkg}_DIR ${LD_WEB_PREFIX}/lib/cmake/${pkg} CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(Threads REQUIRED)
# Static-only installs name their targets *-static; the engine links the plain names.
foreach(lib SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
  if(NOT TARGET ${lib})
    add_library(${lib} INTERFACE IMPORTED)
    set_target_properties(${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}-static)
  endif()
endforeach()
# Linked by full path: a bare -lz or -lpng would switch on emscripten's ports.
add_library(PkgConfig::LZ4 STATIC IMPORTED)
set_target_properties(PkgConfig::LZ4 PROPERTIES IMPORTED_LOCATION ${LD_WEB_PREFIX}/lib/liblz4.a
                      INTERFACE_INCLUDE_DIRECTORIES ${LD_WEB_PREFIX}/include)
# No libcurl in the browser: its headers only, and the HTTP client fails each request cleanly.
set(CURL_INCLUDE_DIRS ${LD_WEB_PREFIX}/include)

set(LD_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(LD_BUILD_BENCH OFF CACHE BOOL "" FORCE)
