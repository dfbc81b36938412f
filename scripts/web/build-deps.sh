#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from pinned Debian source packages into one
# prefix, once per machine: SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, freetype, libpng, zlib,
# lz4 and Box2D, every one with -pthread (the game's workers run as browser threads).
# usage: build-deps.sh PREFIX
set -euo pipefail
PREFIX="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
# What the prefix is made of: a change here, or to RECIPE, rebuilds it.
RECIPE=1  # bump when the build steps below change
PINS=(
  "libsdl2=2.26.5+dfsg-1"
  "libsdl2-image=2.6.3+dfsg-1"
  "libsdl2-mixer=2.6.2+dfsg-2"
  "libsdl2-ttf=2.20.1+dfsg-2"
  "freetype=2.12.1+dfsg-5+deb12u4"
  "libpng1.6=1.6.39-2+deb12u5"
  "zlib=1:1.2.13.dfsg-1"
  "lz4=1.9.4-1"
  "box2d=2.4.1-3"
)
STAMP="$PREFIX/.built-$(printf '%s\n' "${PINS[@]}" "$RECIPE" | sha256sum | cut -c1-16)"
if [ -f "$STAMP" ]; then
  echo "web deps: cached in $PREFIX"
  exit 0
fi

WORK="$(dirname "$PREFIX")/src"
APTDIR="$(dirname "$PREFIX")/apt"
rm -rf "$PREFIX" "$WORK"
mkdir -p "$PREFIX/include" "$PREFIX/lib" "$WORK" "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial" "$APTDIR/state"

# A private apt set-up with deb-src lines: the system's sources stay as they are.
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$APTDIR/sources.list" <<SRC
deb-src [signed-by=$KEYRING] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$KEYRING] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$KEYRING] http://deb.debian.org/debian-security bookworm-security main
SRC
cat > "$APTDIR/apt.conf" <<CONF
Dir::Etc::SourceList "$APTDIR/sources.list";
Dir::Etc::SourceParts "/nonexistent";
Dir::State "$APTDIR/state";
Dir::State::Lists "$APTDIR/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$APTDIR/cache";
APT::Sandbox::User "root";
CONF
export APT_CONFIG="$APTDIR/apt.conf"
# Exit 75 (a temporary failure) when the archive cannot be reached: the caller may skip.
apt-get -q update >/dev/null || { echo "web deps: the Debian archive cannot be reached" >&2; exit 75; }
cd "$WORK"
for pin in "${PINS[@]}"; do
  name="${pin%%=*}"
  apt-get -q source --only-source "$pin" >/dev/null 2>"$WORK/$name.fetch.log" && continue
  # The archive keeps only the newest revision of a release's source: when a security update
  # replaces a pinned one, take the release's current revision and say so.
  echo "web deps: $pin is no longer in the archive; taking the current $name" >&2
  apt-get -q source --only-source "$name/bookworm-security" >/dev/null 2>>"$WORK/$name.fetch.log" ||
    apt-get -q source --only-source "$name/bookworm-updates" >/dev/null 2>>"$WORK/$name.fetch.log" ||
    apt-get -q source --only-source "$name/bookworm" >/dev/null 2>>"$WORK/$name.fetch.log" || {
      cat "$WORK/$name.fetch.log" >&2
      echo "web deps: could not fetch the source of $name" >&2
      exit 75
    }
done
unset APT_CONFIG
src() { find "$WORK" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

export CFLAGS="-O2 -pthread"
export CXXFLAGS="-O2 -pthread -fexceptions"
export LDFLAGS="-pthread"
export EM_PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
CM=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$PREFIX"
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
cmake_lib() {  # name source-dir extra-flags...
  local name="$1" dir="$2"
  shift 2
  echo "web deps: building $name"
  emcmake cmake -S "$dir" -B "$WORK/build-$name" "${CM[@]}" "$@" >"$WORK/$name.log" 2>&1 &&
    cmake --build "$WORK/build-$name" >>"$WORK/$name.log" 2>&1 &&
    cmake --install "$WORK/build-$name" >>"$WORK/$name.log" 2>&1 || {
      tail -40 "$WORK/$name.log" >&2
      echo "web deps: $name failed (log: $WORK/$name.log)" >&2
      exit 1
    }
}

# zlib: Debian's source lacks win32/zlib1.rc, which its CMake wants; its configure works.
echo "web deps: building zlib"
(cd "$(src zlib)" && emconfigure ./configure --static --prefix="$PREFIX" >"$WORK/zlib.log" 2>&1 &&
  emmake make -j"$(nproc)" libz.a >>"$WORK/zlib.log" 2>&1 &&
  cp libz.a "$PREFIX/lib/" && cp zlib.h zconf.h "$PREFIX/include/")

# lz4: the block codec is one C file.
echo "web deps: building lz4"
(cd "$(src lz4)/lib" && emcc $CFLAGS -c lz4.c -o lz4.o && emar rcs "$PREFIX/lib/liblz4.a" lz4.o && cp lz4.h "$PREFIX/include/")

cmake_lib libpng "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" -DSKIP_INSTALL_PROGRAMS=ON
cmake_lib freetype "$(src freetype)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
cmake_lib box2d "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
# SDL's configure runs hundreds of checks, each a full emcc link: the slow part (minutes).
cmake_lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON -DSDL_PTHREADS=ON
cmake_lib sdl2-image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" \
  -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
# The game's sounds are Ogg Vorbis: the mixer's own stb_vorbis decodes them, nothing else.
cmake_lib sdl2-mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
cmake_lib sdl2-ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"

# Header-only pieces come from the host: JSON, and libcurl's headers (the browser build has no
# libcurl; its HTTP client fails each request cleanly).
cp -r /usr/include/nlohmann "$PREFIX/include/"
mkdir -p "$PREFIX/share/cmake"
cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
cp -r "$(dirname "$(find /usr/include -path '*curl/curl.h' | head -1)")" "$PREFIX/include/curl"

touch "$STAMP"
echo "web deps: done in $PREFIX"
