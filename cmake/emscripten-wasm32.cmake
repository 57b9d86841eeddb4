# Building the two programs for the browser (WebAssembly) with Debian's emscripten
# package (3.1.6, clang 14): Emscripten's own platform file, with the compilers it
# names.
#
#   NODE_PATH=/usr/share/nodejs cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-wasm32.cmake
#
# tools/web-build.sh does this and assembles the site. Emscripten's JavaScript
# optimizer runs under /usr/bin/node, which does not search Debian's module folder by
# itself: the compile and link commands get NODE_PATH=/usr/share/nodejs (see
# platform/web/CMakeLists.txt). Debian ships Emscripten's system libraries prebuilt
# (its cache is frozen), so a first build compiles only the project's own code.
set(_emscripten_root /usr/share/emscripten)
if(NOT EXISTS ${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
  message(FATAL_ERROR "Emscripten is not installed (tools/install-deps.sh web)")
endif()
set(EMSCRIPTEN_ROOT_PATH ${_emscripten_root})
include(${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# No debug information and -O2 by default: the site is what users download.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
