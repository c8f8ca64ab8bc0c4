# The browser build's compile and link settings (included by engine/CMakeLists.txt
# under emcmake). Toolchain workarounds for Debian's emscripten come from
# scripts/web-deps.sh; what the game's page needs is here.

# Every program of the build: the toolchain's own flags (scripts/web-deps.sh), and
# HTTP through the page's fetch, kept out of IndexedDB, which holds the save.
set(TAVRIN_WEB_LDFLAGS "$ENV{TAVRIN_WEB_LDFLAGS}" CACHE STRING "Link flags from scripts/web-deps.sh (web_env)")
target_link_options(tavrin_engine PUBLIC "SHELL:${TAVRIN_WEB_LDFLAGS}" -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0)
# This libc++ has coroutines only under std::experimental (StdCompat.h), which clang 14
# calls deprecated; EM_ASM blocks name their arguments $0, $1...; SDL's headers are not
# system headers here (see cmake/WebDependencies.cmake), and their macros cast the C way.
target_compile_options(tavrin_engine PUBLIC -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension
  -Wno-old-style-cast)

# The game itself, for our own page (engine/platform/web/page): a module the page
# creates, with the save on IndexedDB and the Resources folder preloaded.
function(tavrin_web_game target resources)
  set(platform_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE -lidbfs.js -sMODULARIZE=1 -sEXPORT_NAME=createTavrin
    -sENVIRONMENT=web -sINITIAL_MEMORY=67108864
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','addRunDependency','removeRunDependency']"
    "-sEXPORTED_FUNCTIONS=['_main','_tavrin_frame','_tavrin_dump_ui','_tavrin_active_controls','_tavrin_tap','_tavrin_pointer','_tavrin_step_times','_tavrin_set_fast','_tavrin_saves_synced']"
    "SHELL:--pre-js ${platform_dir}/pre.js"
    "SHELL:--preload-file ${resources}@/Resources")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${platform_dir}/pre.js)
endfunction()

# A program node runs from a shell (the test programs): the real disk through node's
# own file system, so it reads the build's Resources and keeps its temporary folders
# where the desktop's would be, the shell's environment, and the exit code of main.
# ctest starts it with node alone: emscripten's emulator also passes a flag, and
# CMake's test discovery takes the two for one program.
find_program(TAVRIN_NODE NAMES node nodejs)
function(tavrin_web_node_program target)
  set(node_env ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/node-env.js)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${node_env}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${node_env})
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${TAVRIN_NODE})
endfunction()
