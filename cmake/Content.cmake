# The shipped chapter files: built from the designers' source sheets in content/
# (one folder of CSV worksheets per chapter, content/chapterNN/) by the authoring
# tool into the build tree's Resources/MapCache, with the world index beside them.
set(TAVRIN_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(TAVRIN_MAPCACHE ${PROJECT_BINARY_DIR}/Resources/MapCache)
set(TAVRIN_CONTENT_VERSION "1.0")
set(TAVRIN_CONTENT_VERSION_CODE 1)
# The shipped index is read for its chapter count only; its links are never fetched.
set(TAVRIN_CONTENT_LINK_BASE "https://content.tavrin.invalid/${TAVRIN_CONTENT_VERSION}")
# The browser build has no authoring tool of its own: it runs the desktop build's.
if(EMSCRIPTEN)
  set(TAVRIN_HOST_AUTHOR "" CACHE FILEPATH "The desktop build's tavrin-author, which makes the shipped chapter files")
  if(NOT EXISTS "${TAVRIN_HOST_AUTHOR}")
    message(FATAL_ERROR "Set TAVRIN_HOST_AUTHOR to a desktop build's tavrin-author (./web.sh does)")
  endif()
  set(author "${TAVRIN_HOST_AUTHOR}")
else()
  set(author tavrin-author)
endif()

file(GLOB TAVRIN_CHAPTER_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${TAVRIN_CONTENT_SOURCE}/chapter*)
list(SORT TAVRIN_CHAPTER_FOLDERS)
set(TAVRIN_CONTENT_FILES "")
set(TAVRIN_CHAPTER_COUNT 0)
foreach(folder IN LISTS TAVRIN_CHAPTER_FOLDERS)
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(name ${folder} NAME)
  string(REGEX REPLACE "^chapter0*" "" id ${name})
  math(EXPR TAVRIN_CHAPTER_COUNT "${TAVRIN_CHAPTER_COUNT} + 1")
  if(NOT id EQUAL TAVRIN_CHAPTER_COUNT)
    message(FATAL_ERROR "content/: chapter folders must be chapter01, chapter02, ... without gaps (found ${name})")
  endif()
  file(GLOB sheets CONFIGURE_DEPENDS ${folder}/*.csv)
  add_custom_command(
    OUTPUT ${TAVRIN_MAPCACHE}/${id}.json
    COMMAND ${author} --quiet import-chapter ${folder} --out ${TAVRIN_MAPCACHE}
    DEPENDS ${author} ${sheets}
    COMMENT "Chapter ${id}: content/${name} -> Resources/MapCache/${id}.json"
    VERBATIM)
  list(APPEND TAVRIN_CONTENT_FILES ${TAVRIN_MAPCACHE}/${id}.json)
endforeach()

add_custom_command(
  OUTPUT ${TAVRIN_MAPCACHE}/world.json
  COMMAND ${author} --quiet write-world --out ${TAVRIN_MAPCACHE}/world.json --version ${TAVRIN_CONTENT_VERSION}
          --version-code ${TAVRIN_CONTENT_VERSION_CODE} --chapters ${TAVRIN_CHAPTER_COUNT}
          --link-base ${TAVRIN_CONTENT_LINK_BASE}
  DEPENDS ${author} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "World index of ${TAVRIN_CHAPTER_COUNT} chapters -> Resources/MapCache/world.json"
  VERBATIM)
list(APPEND TAVRIN_CONTENT_FILES ${TAVRIN_MAPCACHE}/world.json)

add_custom_target(tavrin_content ALL DEPENDS ${TAVRIN_CONTENT_FILES})

# The tools' tests use the tool's library, find the sources, need the shipped files,
# and run the game itself (the live-operations test plays a downloaded level).
if(TARGET test_tools)
  target_link_libraries(test_tools PRIVATE tavrin_authoring)
  target_compile_definitions(test_tools PRIVATE TAVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                TAVRIN_GAME_BINARY="$<TARGET_FILE:tavrin>")
  add_dependencies(test_tools tavrin_content tavrin)
endif()
if(TARGET bench_content)
  add_dependencies(bench_content tavrin_content)
  target_compile_definitions(bench_content PRIVATE TAVRIN_BUILD_RESOURCES="${PROJECT_BINARY_DIR}/Resources")
endif()
if(TARGET tavrin)
  add_dependencies(tavrin tavrin_content)  # the game plays the shipped set
endif()
