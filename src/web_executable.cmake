# The WebAssembly executable (included by src/CMakeLists.txt under emscripten):
#   the page (default): the browser front end of src/platform/web with the assets and the bundled
#     fonts packed into lateral.data, loaded by web/index.html as lateral.js + lateral.wasm;
#   LATERAL_WEB_NODE: app/main.cpp for Node.js with the real file system (headless runs and the
#     scenario suite), run as: node --no-experimental-fetch lateral.js ARGS.

# Fonts cut to the characters of every text in the assets (tools/web/bundle_fonts.py). Debian's
# fonttools lives with Debian's Python, which need not be the first python3 on PATH.
find_program(LATERAL_FONTTOOLS_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT LATERAL_FONTTOOLS_PYTHON)
  find_program(LATERAL_FONTTOOLS_PYTHON NAMES python3 REQUIRED)
endif()
set(LATERAL_FONT_OUT ${CMAKE_BINARY_DIR}/fonts)
file(GLOB_RECURSE LATERAL_TEXT_FILES CONFIGURE_DEPENDS ${LATERAL_ASSET_DIR}/*.json)
set(LATERAL_FONT_STAMP ${LATERAL_FONT_OUT}/characters.txt)
add_custom_command(OUTPUT ${LATERAL_FONT_STAMP}
  COMMAND ${LATERAL_FONTTOOLS_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/bundle_fonts.py
          ${LATERAL_FONT_OUT} ${LATERAL_ASSET_DIR} ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${LATERAL_TEXT_FILES} ${CMAKE_SOURCE_DIR}/tools/web/bundle_fonts.py
  COMMENT "Cutting the fonts to the game's characters"
  VERBATIM)
add_custom_target(lateral_fonts DEPENDS ${LATERAL_FONT_STAMP})

# The C++ runtime with exceptions (the game throws and catches), memory that grows with the
# pictures, and two library functions SDL 2.26 calls from JavaScript but emcc 3.1.6 leaves out
# (their names begin with '$', so they go through a file rather than the shell).
set(LATERAL_LIBRARY_FUNCS ${CMAKE_BINARY_DIR}/library_funcs.json)
file(WRITE ${LATERAL_LIBRARY_FUNCS} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(LATERAL_WASM_LINK_OPTIONS
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${LATERAL_LIBRARY_FUNCS})

if(LATERAL_WEB_NODE)
  target_compile_definitions(lateral_sdl PRIVATE LATERAL_FONT_DIR="${LATERAL_FONT_OUT}")
  add_executable(lateral app/main.cpp)
  target_link_libraries(lateral PRIVATE lateral_app lateral_warnings)
  target_link_options(lateral PRIVATE ${LATERAL_WASM_LINK_OPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  add_dependencies(lateral lateral_fonts)
else()
  target_compile_definitions(lateral_sdl PRIVATE LATERAL_FONT_DIR="/fonts")
  add_subdirectory(platform/web)
  add_executable(lateral ${LATERAL_WEB_SOURCES} ${LATERAL_WEB_APP_SOURCES})
  target_link_libraries(lateral PRIVATE lateral_app lateral_warnings)
  file(GLOB_RECURSE LATERAL_ASSET_FILES CONFIGURE_DEPENDS ${LATERAL_ASSET_DIR}/*)
  set(packed
    "SHELL:--preload-file ${LATERAL_ASSET_DIR}@/assets"
    "SHELL:--preload-file ${LATERAL_FONT_OUT}@/fonts"
    "SHELL:--exclude-file ${LATERAL_FONT_OUT}/characters.txt")
  if(EXISTS ${CMAKE_SOURCE_DIR}/config)
    list(APPEND packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config@/config")
  endif()
  target_link_options(lateral PRIVATE ${LATERAL_WASM_LINK_OPTIONS} -sENVIRONMENT=web,worker
    ${LATERAL_WEB_LINK_OPTIONS} ${packed})
  set_target_properties(lateral PROPERTIES LINK_DEPENDS "${LATERAL_ASSET_FILES};${LATERAL_FONT_STAMP}")
  add_dependencies(lateral lateral_fonts)
endif()
