# The browser build's libraries: built from Debian's sources by scripts/web-deps.sh
# into TAVRIN_WEB_PREFIX and linked by path (emscripten's package search mixes in the
# host's /usr). The same target names as on the desktop, so the rest of the build is one.
set(TAVRIN_WEB_PREFIX "$ENV{TAVRIN_WEB_PREFIX}" CACHE PATH "Prefix of the libraries built by scripts/web-deps.sh")
if(NOT EXISTS "${TAVRIN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in '${TAVRIN_WEB_PREFIX}': run scripts/web-deps.sh (./web.sh does)")
endif()

function(tavrin_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(name IN LISTS ARGN)
    list(APPEND libs "${TAVRIN_WEB_PREFIX}/lib/lib${name}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${TAVRIN_WEB_PREFIX}/include")
endfunction()

tavrin_web_library(fmt::fmt fmt)
tavrin_web_library(nlohmann_json::nlohmann_json)
tavrin_web_library(CLI11::CLI11)
tavrin_web_library(SQLite::SQLite3 sqlite3)
tavrin_web_library(OpenSSL::Crypto crypto)
tavrin_web_library(box2d::box2d box2d)
tavrin_web_library(ZLIB::ZLIB z)
# SDL's add-ons before SDL itself, freetype after the text library that needs it.
tavrin_web_library(PkgConfig::SDL2 SDL2_image SDL2_ttf SDL2_mixer SDL2 freetype z)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${TAVRIN_WEB_PREFIX}/include/SDL2")
# emcc puts its own SDL 1 headers on the system path; ours must be found first, with -I.
set_property(TARGET PkgConfig::SDL2 PROPERTY SYSTEM FALSE)
if(TAVRIN_TESTS)
  tavrin_web_library(GTest::gtest gtest)
  tavrin_web_library(GTest::gmock gmock)
  tavrin_web_library(GTest::gtest_main gtest_main)
endif()
