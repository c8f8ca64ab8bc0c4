#!/usr/bin/env bash
# Builds the libraries of the browser build with emscripten, from Debian's
# source packages, into .deps/web/prefix (include/, lib/*.a). Everything it
# makes stays under .deps/web/.
#   bash scripts/web-deps.sh      builds whatever is missing (a second run does nothing)
#   source scripts/web-deps.sh    defines the functions and exports the web environment
#
# Exported for later emcc/em++/emcmake calls (web_env):
#   EM_CACHE, EM_FROZEN_CACHE, NODE_PATH   emscripten's own settings (see web_env)
#   TAVRIN_WEB_PREFIX     the prefix; headers as include/SDL2/SDL.h, include/box2d/...
#   TAVRIN_WEB_CFLAGS     compile flags for C
#   TAVRIN_WEB_CXXFLAGS   compile flags for C++
#   TAVRIN_WEB_LDFLAGS    link flags
#   TAVRIN_WEB_LIBS       the static libraries, by full path, in link order
#   TAVRIN_WEB_TEST_LIBS  GoogleMock and GoogleTest (with gtest_main), by full path
#   TAVRIN_WEB_NODE_PREJS a --pre-js (already in the link flags) so node can run the output
#   TAVRIN_WEB_JOBS       parallel compilers to use
# SDL needs no SDL2main here (SDL_main.h asks for none on emscripten).
# Link the libraries by path: emcc turns -lSDL2_mixer into its own SDL port,
# which it would try to download.
set -euo pipefail

WEB_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WEB_SELF="$WEB_ROOT/scripts/$(basename "${BASH_SOURCE[0]}")"
WEB_DIR="$WEB_ROOT/.deps/web"
WEB_APT="$WEB_DIR/apt"
WEB_SRC="$WEB_DIR/src"
WEB_BUILD="$WEB_DIR/build"
WEB_STAMPS="$WEB_DIR/stamps"
export TAVRIN_WEB_PREFIX="$WEB_DIR/prefix"

web_jobs() {
  # The machine is shared with other builds: at most six compilers.
  local n="${TAVRIN_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
  (( n > 6 )) && n=6
  (( n < 1 )) && n=1
  echo "$n"
}

web_env() {
  # Debian's cache is read-only and frozen, but emcc builds some system libraries
  # (libc++ with exceptions, the GL emulation...) on first use: it gets a copy.
  if [[ ! -f "$WEB_DIR/emcache/sysroot_install.stamp" ]]; then
    mkdir -p "$WEB_DIR"
    rm -rf "$WEB_DIR/emcache.tmp" "$WEB_DIR/emcache"
    cp -a /usr/share/emscripten/cache "$WEB_DIR/emcache.tmp"
    mv "$WEB_DIR/emcache.tmp" "$WEB_DIR/emcache"
  fi
  export EM_CACHE="$WEB_DIR/emcache"
  # Empty overrides FROZEN_CACHE = True from Debian's config, so emcc may add to the copy.
  export EM_FROZEN_CACHE=""
  # Debian's emscripten looks for its node modules (acorn, ...) only here.
  export NODE_PATH=/usr/share/nodejs
  # Node 18+ has fetch(), and this emscripten then fetches the .wasm by path, which
  # node refuses: under node, hide fetch so it reads the file instead.
  local nofetch="$WEB_DIR/node-no-fetch.js"
  if [[ ! -f "$nofetch" ]]; then
    mkdir -p "$WEB_DIR"
    echo 'if (typeof process == "object" && process.versions && process.versions.node) globalThis.fetch = undefined;' > "$nofetch"
  fi
  export TAVRIN_WEB_NODE_PREJS="$nofetch"
  TAVRIN_WEB_JOBS="$(web_jobs)"
  export TAVRIN_WEB_JOBS
  export TAVRIN_WEB_CFLAGS=""
  # The game throws and catches C++ exceptions; objects and the link must all say so.
  export TAVRIN_WEB_CXXFLAGS="-fexceptions"
  # SDL's audio code calls these JS helpers, which are only linked in on request. They go
  # in a file: a "$" on a command line does not survive make and the shell unscathed.
  local funcs="$WEB_DIR/sdl-library-funcs.json"
  [[ -f "$funcs" ]] || echo '["$autoResumeAudioContext", "$dynCall"]' > "$funcs"
  # -sMINIFY_HTML=0 because Debian's emcc calls a broken htmlmin for .html outputs.
  export TAVRIN_WEB_LDFLAGS="-fexceptions -sALLOW_MEMORY_GROWTH -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$funcs -sMINIFY_HTML=0 --pre-js $nofetch"
  local l libs=""
  for l in SDL2_ttf SDL2_image SDL2_mixer SDL2 freetype box2d fmt sqlite3 crypto z; do
    libs+="${libs:+ }$TAVRIN_WEB_PREFIX/lib/lib$l.a"
  done
  export TAVRIN_WEB_LIBS="$libs"
  export TAVRIN_WEB_TEST_LIBS="$TAVRIN_WEB_PREFIX/lib/libgmock.a $TAVRIN_WEB_PREFIX/lib/libgtest_main.a $TAVRIN_WEB_PREFIX/lib/libgtest.a"
}

# --- Debian sources ----------------------------------------------------------

web_apt_opts=()

web_apt_setup() {
  # A private apt configuration holding deb-src twins of the machine's own
  # Debian entries: the machine's apt stays untouched and no root is needed.
  mkdir -p "$WEB_APT/lists/partial" "$WEB_APT/cache/archives/partial" "$WEB_APT/sources.list.d"
  local parts="$WEB_APT/sources.list.d/debian-src.sources" f
  : > "$parts.tmp"
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" ]] || continue
    # deb822 stanzas are separated by blank lines; keep Debian's, as deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ { gsub(/Types:[^\n]*/, "Types: deb-src"); print }' \
      "$f" >> "$parts.tmp"
  done
  mv "$parts.tmp" "$parts"
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list > "$WEB_APT/sources.list"
  else
    : > "$WEB_APT/sources.list"
  fi
  web_apt_opts=(
    -o "Dir::Etc::SourceList=$WEB_APT/sources.list"
    -o "Dir::Etc::SourceParts=$WEB_APT/sources.list.d"
    -o "Dir::State::Lists=$WEB_APT/lists"
    -o "Dir::Cache=$WEB_APT/cache"
    # The private directories belong to whoever runs this, not to apt's _apt user.
    -o "APT::Sandbox::User=$(id -un)"
  )
  if [[ ! -f "$WEB_STAMPS/apt-update" ]]; then
    apt-get "${web_apt_opts[@]}" -qq update
    mkdir -p "$WEB_STAMPS"
    touch "$WEB_STAMPS/apt-update"
  fi
}

# web_source PKG: unpacks Debian's source package PKG (with Debian's patches)
# into src/PKG once, and prints that directory.
web_source() {
  local pkg="$1" stamp="$WEB_STAMPS/src-$1"
  if [[ ! -f "$stamp" ]]; then
    (( ${#web_apt_opts[@]} )) || web_apt_setup
    local dl="$WEB_SRC/.get-$pkg" dir
    rm -rf "$dl"
    mkdir -p "$dl"
    (cd "$dl" && apt-get "${web_apt_opts[@]}" -qq source "$pkg" > /dev/null)
    dir=$(find "$dl" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [[ -n "$dir" ]] || { echo "web-deps: apt-get source $pkg unpacked nothing" >&2; return 1; }
    rm -rf "${WEB_SRC:?}/$pkg"
    mv "$dir" "$WEB_SRC/$pkg"
    rm -rf "$dl"
    mkdir -p "$WEB_STAMPS"
    head -n 1 "$WEB_SRC/$pkg/debian/changelog" > "$stamp"
  fi
  echo "$WEB_SRC/$pkg"
}

# --- building ----------------------------------------------------------------

# web_step NAME: runs web_build_NAME unless its stamp exists. It runs in a bash
# of its own so errexit holds even when a caller tests our status; its output
# goes to logs/NAME.log, and only a build that finished leaves the stamp.
web_step() {
  local name="$1" stamp="$WEB_STAMPS/$1" log="$WEB_DIR/logs/$1.log" t0=$SECONDS
  [[ -f "$stamp" ]] && return 0
  mkdir -p "$WEB_DIR/logs" "$WEB_STAMPS"
  printf 'web-deps: %-10s ' "$name"
  if bash -euo pipefail -c 'source "$1"; "web_build_$2"' web-deps "$WEB_SELF" "$name" > "$log" 2>&1; then
    touch "$stamp"
    echo "built in $((SECONDS - t0)) s"
  else
    echo "FAILED after $((SECONDS - t0)) s (log: $log)"
    tail -n 25 "$log" >&2
    return 1
  fi
}

# web_archive OUT.a OBJDIR FLAGS... -- SOURCES...: compiles with emcc, at most
# TAVRIN_WEB_JOBS at once, and archives the objects.
web_archive() {
  local out="$1" objdir="$2"
  shift 2
  local flags=()
  while [[ "$1" != "--" ]]; do flags+=("$1"); shift; done
  shift
  rm -rf "$objdir"
  mkdir -p "$objdir"
  # Objects are named after their path under .deps/web, so same-named files don't collide.
  # shellcheck disable=SC2016 # the inner bash expands them
  printf '%s\0' "$@" | WEB_OBJDIR="$objdir" WEB_DIR="$WEB_DIR" xargs -0 -P "$TAVRIN_WEB_JOBS" -I{} \
    bash -c 'f="$1"; rel="${f#"$WEB_DIR"/}"; shift; exec emcc "$@" -c "$f" -o "$WEB_OBJDIR/${rel//\//_}.o"' \
    web-cc {} "${flags[@]}"
  rm -f "$out"
  emar rcs "$out" "$objdir"/*.o
}

# web_cmake NAME SRC [cmake args...]: configures, builds and installs a CMake
# project statically into the prefix.
web_cmake() {
  local name="$1" src="$2"
  shift 2
  local bld="$WEB_BUILD/$name"
  rm -rf "$bld"
  emcmake cmake -S "$src" -B "$bld" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$TAVRIN_WEB_PREFIX" \
    -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_C_FLAGS="$TAVRIN_WEB_CFLAGS" \
    -DCMAKE_CXX_FLAGS="$TAVRIN_WEB_CXXFLAGS" \
    -DBUILD_SHARED_LIBS=OFF \
    "$@"
  cmake --build "$bld" -j "$TAVRIN_WEB_JOBS"
  cmake --install "$bld"
}

web_install() { # DESTDIR FILES...
  local dest="$1"
  shift
  mkdir -p "$dest"
  cp "$@" "$dest/"
}

web_build_zlib() {
  # Its CMake insists on a shared library too; it is fifteen files.
  local src bld f files=()
  src=$(web_source zlib)
  bld="$WEB_BUILD/zlib"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback \
           inffast inflate inftrees trees uncompr zutil; do
    files+=("$src/$f.c")
  done
  web_archive "$bld/libz.a" "$bld/obj" -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -- "${files[@]}"
  web_install "$TAVRIN_WEB_PREFIX/include" "$src/zlib.h" "$src/zconf.h"
  web_install "$TAVRIN_WEB_PREFIX/lib" "$bld/libz.a"
}

web_build_freetype() {
  web_cmake freetype "$(web_source freetype)" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$TAVRIN_WEB_PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$TAVRIN_WEB_PREFIX/include"
}

# SDL and its companions are compiled directly, the way emscripten's own port
# does it: SDL's CMake spends minutes probing emcc, one full link per check.

web_build_sdl2() {
  # SDL's own SDL_config_emscripten.h: emscripten video, audio and input, GLES2
  # renderer, and no threads (the page runs one; pthreads need cross-origin isolation).
  local src bld s files=()
  src=$(web_source libsdl2)
  bld="$WEB_BUILD/sdl2"
  s="$src/src"
  shopt -s nullglob
  files=("$s"/*.c
    "$s"/{atomic,audio,cpuinfo,dynapi,events,file,haptic,hidapi,joystick,libm,locale,misc,power,render,sensor,stdlib,thread,timer,video}/*.c
    "$s"/render/*/*.c
    "$s"/audio/{disk,dummy,emscripten}/*.c
    "$s"/filesystem/emscripten/*.c "$s"/haptic/dummy/*.c "$s"/joystick/emscripten/*.c
    "$s"/loadso/dlopen/*.c "$s"/locale/emscripten/*.c "$s"/misc/emscripten/*.c
    "$s"/power/emscripten/*.c "$s"/sensor/dummy/*.c "$s"/thread/generic/*.c "$s"/timer/unix/*.c
    "$s"/video/{dummy,emscripten,yuv2rgb}/*.c)
  shopt -u nullglob
  web_archive "$bld/libSDL2.a" "$bld/obj" -O2 -w -I"$src/include" -idirafter "$s/video/khronos" -- "${files[@]}"
  rm -rf "$TAVRIN_WEB_PREFIX/include/SDL2"
  web_install "$TAVRIN_WEB_PREFIX/include/SDL2" "$src"/include/*.h
  web_install "$TAVRIN_WEB_PREFIX/lib" "$bld/libSDL2.a"
}

web_build_sdl2_image() {
  # As its CMake configures it: PNG (and the other built-in formats) through the
  # bundled stb_image, SVG through the bundled nanosvg; no libpng, jpeg, tiff, webp.
  local src bld
  src=$(web_source libsdl2-image)
  bld="$WEB_BUILD/sdl2_image"
  web_archive "$bld/libSDL2_image.a" "$bld/obj" -O2 -w -I"$TAVRIN_WEB_PREFIX/include/SDL2" \
    -DUSE_STBIMAGE -DLOAD_PNG -DSDL_IMAGE_SAVE_PNG=1 -DLOAD_SVG \
    -DLOAD_BMP -DLOAD_GIF -DLOAD_LBM -DLOAD_PCX -DLOAD_PNM -DLOAD_QOI -DLOAD_TGA \
    -DLOAD_XCF -DLOAD_XPM -DLOAD_XV -- "$src"/IMG*.c
  web_install "$TAVRIN_WEB_PREFIX/include/SDL2" "$src/SDL_image.h"
  web_install "$TAVRIN_WEB_PREFIX/lib" "$bld/libSDL2_image.a"
}

web_build_sdl2_ttf() {
  # FreeType only; no HarfBuzz shaping.
  local src bld
  src=$(web_source libsdl2-ttf)
  bld="$WEB_BUILD/sdl2_ttf"
  web_archive "$bld/libSDL2_ttf.a" "$bld/obj" -O2 -w -I"$TAVRIN_WEB_PREFIX/include/SDL2" \
    -I"$TAVRIN_WEB_PREFIX/include/freetype2" -DTTF_USE_HARFBUZZ=0 -- "$src/SDL_ttf.c"
  web_install "$TAVRIN_WEB_PREFIX/include/SDL2" "$src/SDL_ttf.h"
  web_install "$TAVRIN_WEB_PREFIX/lib" "$bld/libSDL2_ttf.a"
}

web_build_sdl2_mixer() {
  # The game synthesises its sound: no music codec is defined in.
  local src bld
  src=$(web_source libsdl2-mixer)
  bld="$WEB_BUILD/sdl2_mixer"
  web_archive "$bld/libSDL2_mixer.a" "$bld/obj" -O2 -w -I"$TAVRIN_WEB_PREFIX/include/SDL2" \
    -I"$src/include" -I"$src/src" -I"$src/src/codecs" -- "$src"/src/*.c "$src"/src/codecs/*.c
  web_install "$TAVRIN_WEB_PREFIX/include/SDL2" "$src/include/SDL_mixer.h"
  web_install "$TAVRIN_WEB_PREFIX/lib" "$bld/libSDL2_mixer.a"
}

web_build_box2d() {
  web_cmake box2d "$(web_source box2d)" \
    -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

web_build_fmt() {
  web_cmake fmt "$(web_source fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
}

web_build_gtest() {
  web_cmake gtest "$(web_source googletest)" \
    -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
}

web_build_sqlite3() {
  # The amalgamation comes from the source's own host build (tclsh, lemon).
  local src bld
  src=$(web_source sqlite3)
  bld="$WEB_BUILD/sqlite3"
  rm -rf "$bld"
  mkdir -p "$bld/host"
  (cd "$bld/host" && "$src/configure" --disable-tcl --disable-readline && make -j "$TAVRIN_WEB_JOBS" sqlite3.c)
  # One thread and no dlopen in the page; otherwise SQLite behaves as on the desktop.
  web_archive "$bld/libsqlite3.a" "$bld/obj" -O2 \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_TEMP_STORE=2 -- "$bld/host/sqlite3.c"
  web_install "$TAVRIN_WEB_PREFIX/include" "$bld/host/sqlite3.h" "$src/src/sqlite3ext.h"
  web_install "$TAVRIN_WEB_PREFIX/lib" "$bld/libsqlite3.a"
}

web_build_openssl() {
  # Only libcrypto, for a plain 32-bit C target: wasm has no asm, and the page
  # has no threads, sockets, engines, dlopen, mlock or terminal.
  local src bld
  src=$(web_source openssl)
  bld="$WEB_BUILD/openssl"
  rm -rf "$bld"
  mkdir -p "$bld"
  (cd "$bld" && perl "$src/Configure" linux-generic32 no-asm no-threads no-shared no-pic \
     no-dso no-module no-engine no-sock no-dgram no-afalgeng no-async no-ui-console \
     no-secure-memory no-tests no-autoload-config \
     CC=emcc AR=emar RANLIB=emranlib CROSS_COMPILE= -O2 \
     --prefix="$TAVRIN_WEB_PREFIX" --openssldir=/ssl)
  make -C "$bld" -j "$TAVRIN_WEB_JOBS" build_generated
  make -C "$bld" -j "$TAVRIN_WEB_JOBS" libcrypto.a
  web_install "$TAVRIN_WEB_PREFIX/include/openssl" "$src"/include/openssl/*.h "$bld"/include/openssl/*.h
  web_install "$TAVRIN_WEB_PREFIX/lib" "$bld/libcrypto.a"
}

web_build_headers() {
  # Header-only: copies of the host's Debian packages (nlohmann-json3-dev,
  # libcli11-dev), the same versions the desktop build uses.
  local d
  mkdir -p "$TAVRIN_WEB_PREFIX/include"
  for d in nlohmann CLI; do
    [[ -d "/usr/include/$d" ]] || { echo "web-deps: /usr/include/$d is missing (scripts/setup.sh installs it)" >&2; return 1; }
    rm -rf "${TAVRIN_WEB_PREFIX:?}/include/$d"
    cp -a "/usr/include/$d" "$TAVRIN_WEB_PREFIX/include/$d"
  done
}

WEB_STEPS=(zlib freetype sdl2 sdl2_image sdl2_ttf sdl2_mixer box2d fmt sqlite3 openssl gtest headers)

web_build_all() {
  local name
  for name in "${WEB_STEPS[@]}"; do
    web_step "$name"
  done
}

web_env
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  web_build_all
  echo "web-deps: ready in $TAVRIN_WEB_PREFIX"
fi
