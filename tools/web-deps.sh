#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2 and its image, font and mixer libraries, FreeType,
# SQLite, tinyxml2, zlib and libpng, googletest) with emscripten from Debian's source packages, into a cache
# outside the build folder:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/eightdoors/web-deps/<key>/prefix
# where <key> names the source versions, the emscripten version and this script's own hash, so
# a cache is reused for as long as all three hold and a new one is built when any changes.
# Prints the prefix on its last line. Needs root for apt (a fresh machine), nothing after that.
#   tools/web-deps.sh            build what is missing, print the prefix
#   tools/web-deps.sh --prefix   print the prefix only when it is complete (exit 1 otherwise)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
SOURCES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer sqlite3 tinyxml2 freetype zlib libpng1.6)
jobs="${ED_JOBS:-4}"
log() { echo "web-deps: $*" >&2; }

# apt-get source needs deb-src entries; they mirror the machine's own Debian sources.
ensure_source_entries() {
  if [[ -n "$(apt-cache showsrc --only-source libsdl2 2>/dev/null | head -1)" ]]; then return; fi
  local src=/etc/apt/sources.list.d/debian.sources
  [[ -f "$src" ]] || { log "no $src to copy deb-src entries from"; exit 1; }
  log "adding deb-src entries beside $src"
  sed 's/^Types: deb$/Types: deb-src/' "$src" > /etc/apt/sources.list.d/eightdoors-src.sources
  apt-get update -q >&2
}

source_versions() {  # newest first
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -Vru
}
source_version() { source_versions "$1" | head -1; }

# A mirror may list a security update whose files it does not hold (yet): the newest version
# that downloads is the one built.
fetched=""
fetch_source() {
  local v
  for v in $(source_versions "$1"); do
    apt-get source -q --only-source "$1=$v" >>apt-source.log 2>&1 && { fetched+="$1=$v "; return 0; }
  done
  cat apt-source.log >&2
  return 1
}

ensure_source_entries
versions=""
for p in "${SOURCES[@]}"; do versions+="$p=$(source_version "$p") "; done
versions+="googletest=$(dpkg-query -W -f '${Version}' googletest 2>/dev/null || echo none) "
versions+="emcc=$(emcc --version | head -1 | awk '{print $NF == "()" ? $(NF-1) : $NF}')"
key="$(printf '%s\n' "$versions" | cat - "$0" | sha256sum | cut -c1-16)"
root="${XDG_CACHE_HOME:-$HOME/.cache}/eightdoors/web-deps/$key"
prefix="$root/prefix"

if [[ "${1:-}" == "--prefix" ]]; then
  [[ -f "$root/complete" ]] && { echo "$prefix"; exit 0; }
  exit 1
fi
if [[ -f "$root/complete" ]]; then
  log "cached: $versions"
  echo "$prefix"
  exit 0
fi

log "building into $root: $versions"
rm -rf "$root"
mkdir -p "$root/src" "$prefix/lib/pkgconfig" "$prefix/include"
cd "$root/src"
for p in "${SOURCES[@]}"; do fetch_source "$p" || exit 1; done
dir_of() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
cmake_build() {  # SRC_DIR NAME [cmake options…]
  local src="$1" name="$2"; shift 2
  log "$name"
  emcmake cmake -S "$src" -B "build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"build-$name.log" 2>&1 ||
    { tail -40 "build-$name.log" >&2; exit 1; }
  cmake --build "build-$name" -j "$jobs" >>"build-$name.log" 2>&1 && cmake --install "build-$name" >>"build-$name.log" 2>&1 ||
    { tail -40 "build-$name.log" >&2; exit 1; }
}

# SDL: no threads (the page's own loop runs the game), no shared library.
cmake_build "$(dir_of libsdl2)" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF

# zlib for libpng and FreeType, compiled straight from its sources (its own build would make a
# shared library too, which the browser has no use for).
log zlib
zlib="$(dir_of zlib)"
for c in adler32 compress crc32 deflate inffast inflate inftrees trees uncompr zutil; do
  emcc -O2 -c "$zlib/$c.c" -o "zlib-$c.o"
done
emar rcs "$prefix/lib/libz.a" zlib-*.o
cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"
zlib_options=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

# FreeType without its optional codecs (the game's fonts are plain OpenType), on that zlib: left
# without one it compiles a copy of its own, whose symbols would clash with it.
cmake_build "$(dir_of freetype)" freetype -DFT_REQUIRE_ZLIB=ON "${zlib_options[@]}" -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_build "$(dir_of libsdl2-image)" sdl2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_DEPS_SHARED=OFF

cmake_build "$(dir_of libsdl2-ttf)" sdl2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

cmake_build "$(dir_of libsdl2-mixer)" sdl2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_DEPS_SHARED=OFF

cmake_build "$(dir_of tinyxml2)" tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF

# libpng: the game decodes its pictures with it, straight into the drawing's format.
cmake_build "$(dir_of libpng1.6)" libpng -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF "${zlib_options[@]}"

cmake_build /usr/src/googletest googletest -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON

# SQLite's source package has no amalgamation: make it on the host, compile it with emcc. One
# thread only, and no WAL: the browser's file system has no shared memory for its index.
log sqlite3
sqlite="$(dir_of sqlite3)"
(cd "$sqlite" && ./configure -q >../sqlite-configure.log 2>&1 && make -j "$jobs" sqlite3.c >../sqlite-make.log 2>&1) ||
  { tail -40 sqlite-*.log >&2; exit 1; }
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$sqlite/sqlite3.c" -o sqlite3.o
emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
cp "$sqlite/sqlite3.h" "$sqlite/sqlite3ext.h" "$prefix/include/"

# The static SDL libraries install no pkg-config files of their own; the game finds them so.
pc() {  # NAME VERSION LIBS [REQUIRES]
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
Name: $1
Description: $1 for the browser build
Version: $2
Requires: ${4:-}
Libs: $3
Cflags: -I\${prefix}/include -I\${prefix}/include/SDL2
EOF
}
ver() { source_version "$1" | sed 's/+.*//; s/-.*//'; }
[[ -f "$prefix/lib/pkgconfig/SDL2_image.pc" ]] || pc SDL2_image "$(ver libsdl2-image)" "$prefix/lib/libSDL2_image.a" sdl2
[[ -f "$prefix/lib/pkgconfig/SDL2_ttf.pc" ]] ||
  pc SDL2_ttf "$(ver libsdl2-ttf)" "$prefix/lib/libSDL2_ttf.a $prefix/lib/libfreetype.a $prefix/lib/libz.a" sdl2
# By path: emcc turns -lSDL2_mixer into its own port, which it would download.
pc SDL2_mixer "$(ver libsdl2-mixer)" "$prefix/lib/libSDL2_mixer.a" sdl2
pc sqlite3 "$(ver sqlite3)" "$prefix/lib/libsqlite3.a"
# In place of the one libpng installs (a link to its libpng16.pc), which names its libraries by -l.
rm -f "$prefix/lib/pkgconfig/libpng.pc"
pc libpng "$(ver libpng1.6)" "$prefix/lib/libpng16.a $prefix/lib/libz.a"

printf '%s\nbuilt from: %s\n' "$versions" "$fetched" >"$root/versions"
rm -rf "$root/src"
touch "$root/complete"
log "done"
echo "$prefix"
