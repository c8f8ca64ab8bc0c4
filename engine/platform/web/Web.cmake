# The browser build's compile and link settings (included by engine/CMakeLists.txt
# under emcmake). Toolchain workarounds for Debian's emscripten come from
# scripts/web-deps.sh; what the game's page needs is here.
set(TAVRIN_WEB_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR})

# Every program of the build: the game throws and catches, memory grows with
# content, HTTP is the page's fetch (kept out of IndexedDB, which holds the save).
target_compile_options(tavrin_engine PUBLIC -fexceptions)
target_link_options(tavrin_engine PUBLIC -fexceptions -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
  "SHELL:$ENV{TAVRIN_WEB_LDFLAGS}")

# The game itself, for our own page (engine/platform/web/page): a module the page
# creates, with the save on IndexedDB and the Resources folder preloaded.
function(tavrin_web_game target resources)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE -lidbfs.js -sMODULARIZE=1 -sEXPORT_NAME=createTavrin
    -sENVIRONMENT=web -sINITIAL_MEMORY=67108864
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','addRunDependency','removeRunDependency']"
    "-sEXPORTED_FUNCTIONS=['_main','_tavrin_frame','_tavrin_dump_ui','_tavrin_tap','_tavrin_saves_synced']"
    "SHELL:--pre-js ${TAVRIN_WEB_PLATFORM_DIR}/pre.js"
    "SHELL:--preload-file ${resources}@/Resources")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${TAVRIN_WEB_PLATFORM_DIR}/pre.js)
endfunction()
