#!/usr/bin/env bash
# The game in a browser: installs the web toolchain, builds the C libraries for WebAssembly from
# Debian's source packages (once, into build/web-deps/), builds the game and writes the static site.
#
#   scripts/web.sh setup        install what is missing (emscripten, chromium, fonttools, node deps)
#   scripts/web.sh deps         build the libraries into build/web-deps/ (skips finished ones)
#   scripts/web.sh build        the site in build/web/site/
#   scripts/web.sh serve [--bind ADDR] [--port N]
#                               build and serve the site (default 127.0.0.1:8080)
#   scripts/web.sh node         the same game built for Node.js (build/web-node/)
#   scripts/web.sh test         node build: every scenario; then the browser tests
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

deps="$root/build/web-deps"           # sources/, work/, prefix/ (include + lib), stamps/
prefix="$deps/prefix"
jobs="${LATERAL_WEB_JOBS:-$(nproc)}"
# Debian's Node.js modules (acorn) for emcc, whatever Node.js is first on PATH.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

die() { echo "web.sh: $*" >&2; exit 1; }

# ---------------------------------------------------------------------------------------------
# setup: Debian packages of the web build

WEB_PACKAGES=(emscripten chromium python3-fonttools node-acorn dpkg-dev tcl xz-utils
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji)

setup() {
  scripts/setup.sh
  local missing=() pkg
  for pkg in "${WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  command -v node >/dev/null 2>&1 || missing+=(nodejs)
  command -v npm >/dev/null 2>&1 || missing+=(npm)
  if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "The web build needs these packages: ${missing[*]}" >&2
      echo "Install them with:" >&2
      echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  add_source_entry
}

# apt-get source needs a deb-src entry; add one for bookworm on the mirror already in use.
SRC_LIST=/etc/apt/sources.list.d/lateral-web-src.sources
add_source_entry() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2'; then return 0; fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "The web build fetches Debian source packages: add a deb-src entry for bookworm," >&2
    echo "e.g. as root: scripts/web.sh setup" >&2
    exit 1
  fi
  local mirror
  mirror=$(grep -hs -m1 -E '^URIs:.*debian/?$' /etc/apt/sources.list.d/*.sources | awk '{print $2}' || true)
  [ -n "$mirror" ] || mirror=$(grep -hs -m1 -E '^deb +[^ ]*debian/? +bookworm' /etc/apt/sources.list | awk '{print $2}' || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  echo "Adding Debian sources from $mirror ($SRC_LIST)"
  cat >"$SRC_LIST" <<SRC
Types: deb-src
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  DEBIAN_FRONTEND=noninteractive apt-get update -q
}

# ---------------------------------------------------------------------------------------------
# deps: C libraries for wasm from Debian's source packages, each built once into $prefix.
# A library counts as built only when its stamp exists; the stamp names the source version and
# a checksum of its recipe (the build_ function below), so a changed recipe or a newer source
# rebuilds it, and a build that broke half-way (no stamp) is thrown away and redone.

LIBRARIES=(zlib libpng1.6 freetype harfbuzz sqlite3 libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image)
CFLAGS_WASM="-O2 -fPIC"

# Unpacks source package $1 into work/$1 (with Debian's patches) and prints that folder.
unpack() {
  local name=$1 dsc
  mkdir -p "$deps/sources" "$deps/work"
  dsc=$(ls "$deps/sources/${name}_"*.dsc 2>/dev/null | head -1 || true)
  if [ -z "$dsc" ]; then
    (cd "$deps/sources" && apt-get source --download-only -q "$name" >/dev/null 2>&1) \
      || die "apt-get source $name failed (is there a deb-src entry? run: scripts/web.sh setup)"
    dsc=$(ls "$deps/sources/${name}_"*.dsc | head -1)
  fi
  rm -rf "$deps/work/$name"
  dpkg-source --no-check -x "$dsc" "$deps/work/$name" >/dev/null || die "could not unpack $dsc"
  echo "$deps/work/$name"
}

source_version() { basename "$(ls "$deps/sources/${1}_"*.dsc 2>/dev/null | head -1)" .dsc; }
stamp_text() { echo "$(source_version "$1") recipe $( { declare -f "build_$1"; echo "$CFLAGS_WASM"; } | md5sum | cut -c1-12)"; }

# Compiles C files $3... with emcc into static library $prefix/lib/$1 (extra flags in $2).
compile_archive() {
  local lib=$1 flags=$2; shift 2
  local objdir; objdir=$(mktemp -d "$deps/work/obj.XXXX")
  local src objs=()
  for src in "$@"; do objs+=("$objdir/$(basename "$src").o"); done
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    'emcc '"$CFLAGS_WASM $flags"' -c "$1" -o "$2/$(basename "$1").o"' _ {} "$objdir"
  rm -f "$prefix/lib/$lib"
  emar rcs "$prefix/lib/$lib" "${objs[@]}"
  rm -rf "$objdir"
}

# CMake project in $1 for wasm, installed into $prefix; more -D options follow.
cmake_wasm() {
  local src=$1; shift
  emcmake cmake -S "$src" -B "$src/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$src/_build.log" 2>&1 || { tail -30 "$src/_build.log"; die "cmake failed in $src"; }
  cmake --build "$src/_build" --parallel "$jobs" >>"$src/_build.log" 2>&1 || { tail -30 "$src/_build.log"; die "build failed in $src"; }
  cmake --install "$src/_build" >>"$src/_build.log" 2>&1 || die "install failed in $src"
}

build_zlib() {
  local s=$1
  compile_archive libz.a "-DHAVE_UNISTD_H -DZ_HAVE_UNISTD_H" "$s"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
  cp "$s/zlib.h" "$s/zconf.h" "$prefix/include/"
}

build_libpng1.6() {
  local s=$1
  cp "$s/scripts/pnglibconf.h.prebuilt" "$s/pnglibconf.h"
  compile_archive libpng.a "-I$prefix/include -DPNG_ARM_NEON_OPT=0" \
    "$s"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
  cp "$s/png.h" "$s/pngconf.h" "$s/pnglibconf.h" "$prefix/include/"
}

# FreeType with PNG: the colour emoji font's glyphs are PNG pictures.
build_freetype() {
  cmake_wasm "$1" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DPNG_LIBRARY="$prefix/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

# HarfBuzz as its one-file build; no threads in this wasm.
build_harfbuzz() {
  local s=$1
  local obj="$s/harfbuzz.o"
  em++ -O2 -fPIC -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT \
    -I"$prefix/include/freetype2" -c "$s/src/harfbuzz.cc" -o "$obj"
  rm -f "$prefix/lib/libharfbuzz.a"
  emar rcs "$prefix/lib/libharfbuzz.a" "$obj"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$s"/src/hb.h "$s"/src/hb-*.h "$prefix/include/harfbuzz/"
}

# SQLite's one-file source is generated on the host, then compiled for wasm without threads.
build_sqlite3() {
  local s=$1
  (cd "$s" && mkdir -p _host && cd _host && ../configure --disable-tcl >/dev/null 2>&1 && make sqlite3.c >/dev/null 2>&1) \
    || die "could not generate sqlite3.c in $s"
  compile_archive libsqlite3.a "-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL" "$s/_host/sqlite3.c"
  cp "$s/_host/sqlite3.h" "$s/_host/sqlite3ext.h" "$prefix/include/"
}

build_libsdl2() {
  cmake_wasm "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
}

sdl_flags() { echo "-I$prefix/include/SDL2 -I$prefix/include -DBUILD_SDL"; }

# SDL_ttf with HarfBuzz shaping (Arabic, joined emoji).
build_libsdl2-ttf() {
  local s=$1
  compile_archive libSDL2_ttf.a "$(sdl_flags) -I$prefix/include/freetype2 -I$prefix/include/harfbuzz -DTTF_USE_HARFBUZZ=1" "$s/SDL_ttf.c"
  cp "$s/SDL_ttf.h" "$prefix/include/SDL2/"
}

# SDL_mixer with WAV only: every sound of the game is a WAV file.
build_libsdl2-mixer() {
  local s=$1
  compile_archive libSDL2_mixer.a "$(sdl_flags) -I$s/src -I$s/src/codecs -I$s/include -DMUSIC_WAV" \
    "$s"/src/{effect_position,effect_stereoreverse,effects_internal,mixer,music,utils}.c \
    "$s"/src/codecs/{load_aiff,load_voc,mp3utils,music_wav}.c
  cp "$s/include/SDL_mixer.h" "$prefix/include/SDL2/"
}

# SDL_image with PNG through libpng (reading and saving).
build_libsdl2-image() {
  local s=$1
  compile_archive libSDL2_image.a "$(sdl_flags) -DLOAD_PNG -DSDL_IMAGE_SAVE_PNG=1" \
    "$s"/IMG.c "$s"/IMG_{avif,bmp,gif,jpg,jxl,lbm,pcx,png,pnm,qoi,svg,tga,tif,webp,xcf,xpm,xv,xxx}.c
  cp "$s/SDL_image.h" "$prefix/include/SDL2/"
}

# Builds one library unless its stamp says it is built; the output goes to work/NAME.log.
build_library() {
  local name=$1 stamp="$deps/stamps/$1" dir start
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(stamp_text "$name")" ]; then return 0; fi
  rm -f "$stamp"
  start=$(date +%s)
  echo "Building $name for wasm..."
  dir=$(unpack "$name")
  if ! ("build_$name" "$dir") >"$deps/work/$name.log" 2>&1; then
    tail -40 "$deps/work/$name.log" >&2
    die "$name did not build (whole log: $deps/work/$name.log)"
  fi
  stamp_text "$name" >"$stamp"
  rm -rf "$dir"
  echo "  $name built in $(( $(date +%s) - start ))s"
}

# Runs build_library for each name in turn (one chain of libraries that need each other).
build_chain() {
  local name
  for name in "$@"; do build_library "$name" || return 1; done
}

deps() {
  command -v emcc >/dev/null 2>&1 || die "emcc not found: run scripts/web.sh setup"
  mkdir -p "$prefix/include/SDL2" "$prefix/lib" "$deps/stamps" "$deps/work"
  local start; start=$(date +%s)
  # Sources first (apt does not like several runs at once), then three independent chains at
  # once: SDL (the longest, its configure step runs emcc many times), SQLite, and the font stack.
  local name
  for name in "${LIBRARIES[@]}"; do
    [ -n "$(ls "$deps/sources/${name}_"*.dsc 2>/dev/null)" ] || \
      (mkdir -p "$deps/sources" && cd "$deps/sources" && apt-get source --download-only -q "$name" >/dev/null 2>&1) || \
      die "apt-get source $name failed (is there a deb-src entry? run: scripts/web.sh setup)"
  done
  local pids=() failed=0 pid
  build_chain libsdl2 & pids+=($!)
  build_chain sqlite3 & pids+=($!)
  build_chain zlib libpng1.6 freetype harfbuzz & pids+=($!)
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ $failed -eq 0 ] || die "a library did not build"
  build_chain libsdl2-ttf libsdl2-mixer libsdl2-image
  echo "Libraries for wasm ready in $prefix ($(( $(date +%s) - start ))s)"
}

# ---------------------------------------------------------------------------------------------
# build: the page and its static site

site="$root/build/web/site"

# The gzipped size of a file, in bytes (what a server that compresses sends).
gz_size() { gzip -9 -c "$1" | wc -c; }

report_sizes() {
  local f total=0 gz_total=0 raw gz
  echo "Site $site (bytes, gzip -9):"
  while IFS= read -r f; do
    raw=$(stat -c %s "$f"); gz=$(gz_size "$f")
    total=$((total + raw)); gz_total=$((gz_total + gz))
    printf '  %-28s %10d %10d\n' "${f#"$site"/}" "$raw" "$gz"
  done < <(find "$site" -type f | sort)
  printf '  %-28s %10d %10d\n' "all files" "$total" "$gz_total"
  {
    echo "wasm_gzip_bytes $(gz_size "$site/lateral.wasm")"
    echo "first_download_gzip_bytes $gz_total"
  } >"$root/build/web/sizes.txt"
}

build_site() {
  deps
  [ -f web/index.html ] || die "web/index.html is missing"
  cmake --preset web >/dev/null
  cmake --build --preset web --target lateral
  rm -rf "$site"
  mkdir -p "$site"
  cp build/web/src/lateral.js build/web/src/lateral.wasm build/web/src/lateral.data "$site/"
  [ -f web/icons/icon-192.png ] && [ -f web/icons/icon-512.png ] || /usr/bin/python3 web/make_icons.py
  cp web/index.html web/manifest.webmanifest "$site/"
  cp -r web/icons "$site/"
  # The offline worker lists the site's files and is named after their contents.
  /usr/bin/python3 web/stamp_site.py "$site"
  report_sizes
}

# ---------------------------------------------------------------------------------------------
# serve: the site for a desktop browser (localhost) or, with --bind, a phone on the same network

serve() {
  local bind=127.0.0.1 port=8080
  while [ $# -gt 0 ]; do
    case "$1" in
      --bind) bind=${2:?--bind needs an address}; shift 2 ;;
      --port) port=${2:?--port needs a number}; shift 2 ;;
      *) die "serve: unknown option '$1' (--bind ADDR, --port N)" ;;
    esac
  done
  build_site
  echo
  echo "Serving $site on http://$bind:$port/ (Ctrl+C stops)"
  if [ "$bind" != 127.0.0.1 ] && [ "$bind" != localhost ]; then
    echo "Another device plays it at http://<this machine's address>:$port/; motion sensors and"
    echo "installing the app need HTTPS there (a browser allows them without it only on localhost)."
  fi
  exec /usr/bin/python3 -m http.server --bind "$bind" --directory "$site" "$port"
}

# ---------------------------------------------------------------------------------------------
# node, test: the same wasm on Node.js runs every scenario; then the browser tests

build_node() {
  deps
  cmake --preset web-node >/dev/null
  cmake --build --preset web-node
}

test_web() {
  local status=0
  build_site
  if [ -f tests/web/package.json ]; then
    [ -d tests/web/node_modules ] || npm --prefix tests/web ci --no-audit --no-fund
    echo "Browser tests (Debian's chromium)..."
    LATERAL_WEB_SITE="$site" npm --prefix tests/web test || status=1
  fi
  build_node
  echo "Scenarios through the wasm build on Node.js..."
  ctest --preset web-node "$@" || status=1
  return $status
}

command=${1:-build}
[ $# -gt 0 ] && shift
case "$command" in
  setup) setup ;;
  deps) deps ;;
  build) build_site ;;
  serve) serve "$@" ;;
  node) build_node ;;
  test) test_web "$@" ;;
  *) die "unknown command '$command' (setup, deps, build, serve, node, test)" ;;
esac
