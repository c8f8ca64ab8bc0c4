# Finishes a browser release folder once tavrin.js, tavrin.wasm and tavrin.data are in it:
# copies the page beside them, draws the icons, precompresses the big files and writes release.json,
# which names the release (a hash of every file) and lists what the service worker keeps offline.
#   cmake -DRELEASE_DIR=build/web [-DRSVG_CONVERT=/usr/bin/rsvg-convert] -P release.cmake
cmake_minimum_required(VERSION 3.19)

if(NOT RELEASE_DIR)
  message(FATAL_ERROR "release.cmake: set RELEASE_DIR to the folder holding tavrin.js, tavrin.wasm and tavrin.data")
endif()
set(page_dir "${CMAKE_CURRENT_LIST_DIR}")
if(NOT RSVG_CONVERT)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED) # Debian package librsvg2-bin
endif()

set(game_files tavrin.js tavrin.wasm tavrin.data)
set(page_files index.html page.js page.css manifest.webmanifest icon.svg)
foreach(file IN LISTS game_files)
  if(NOT EXISTS "${RELEASE_DIR}/${file}")
    message(FATAL_ERROR "release.cmake: ${RELEASE_DIR}/${file} is missing")
  endif()
endforeach()
foreach(file IN LISTS page_files ITEMS sw.js)
  file(COPY_FILE "${page_dir}/${file}" "${RELEASE_DIR}/${file}" ONLY_IF_DIFFERENT)
endforeach()

set(icon_files)
foreach(size 192 512)
  foreach(icon icon icon-maskable)
    set(png "${RELEASE_DIR}/${icon}-${size}.png")
    if("${page_dir}/${icon}.svg" IS_NEWER_THAN "${png}" OR "${page_dir}/icon.svg" IS_NEWER_THAN "${png}")
      execute_process(COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${page_dir}/${icon}.svg"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND icon_files ${icon}-${size}.png)
  endforeach()
endforeach()

# The server sends FILE.gz to browsers that take gzip; the browser hands the game the plain bytes.
foreach(file IN LISTS game_files)
  if("${RELEASE_DIR}/${file}" IS_NEWER_THAN "${RELEASE_DIR}/${file}.gz")
    file(ARCHIVE_CREATE OUTPUT "${RELEASE_DIR}/${file}.gz" PATHS "${RELEASE_DIR}/${file}" FORMAT raw COMPRESSION GZip
         COMPRESSION_LEVEL 9)
  endif()
endforeach()

# The worker itself is not in the list (the browser keeps it) but is in the hash: a new worker is a new release.
set(files ${page_files} ${icon_files} ${game_files})
set(digests "")
set(names "")
foreach(file IN LISTS files ITEMS sw.js)
  file(SHA256 "${RELEASE_DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
endforeach()
foreach(file IN LISTS files)
  string(APPEND names "    \"${file}\",\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
string(REGEX REPLACE ",\n$" "\n" names "${names}")
set(json "{\n  \"version\": \"${version}\",\n  \"files\": [\n${names}  ]\n}\n")
file(CONFIGURE OUTPUT "${RELEASE_DIR}/release.json" CONTENT "${json}" @ONLY)
message(STATUS "Browser release ${version} in ${RELEASE_DIR}")
