# The C libraries of the WebAssembly build, built by scripts/web.sh into LATERAL_WEB_DEPS from
# Debian's source packages. Each becomes an imported target with the name the desktop build gets
# from pkg-config or find_package, so the layer libraries in src/ link the same names everywhere.
set(LATERAL_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "Folder of the wasm libraries (include/, lib/), made by scripts/web.sh deps")
if(NOT EXISTS "${LATERAL_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No wasm libraries in ${LATERAL_WEB_DEPS}: run scripts/web.sh deps first")
endif()

function(lateral_web_library target)
  cmake_parse_arguments(ARG "" "" "FILES;INCLUDES;DEPENDS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(f ${ARG_FILES})
    list(APPEND files "${LATERAL_WEB_DEPS}/lib/${f}")
  endforeach()
  set(includes "${LATERAL_WEB_DEPS}/include")
  foreach(i ${ARG_INCLUDES})
    list(APPEND includes "${LATERAL_WEB_DEPS}/include/${i}")
  endforeach()
  target_include_directories(${target} SYSTEM INTERFACE ${includes})
  target_link_libraries(${target} INTERFACE ${files} ${ARG_DEPENDS})
endfunction()

lateral_web_library(lateral_web_zlib FILES libz.a)
lateral_web_library(lateral_web_png FILES libpng.a DEPENDS lateral_web_zlib)
# FreeType and HarfBuzz call each other: one target with both archives twice is the simple fix.
lateral_web_library(lateral_web_freetype FILES libfreetype.a libharfbuzz.a libfreetype.a
  INCLUDES freetype2 harfbuzz DEPENDS lateral_web_png)
lateral_web_library(PkgConfig::SDL2 FILES libSDL2.a INCLUDES SDL2)
lateral_web_library(PkgConfig::SDL2_TTF FILES libSDL2_ttf.a INCLUDES SDL2 DEPENDS PkgConfig::SDL2 lateral_web_freetype)
lateral_web_library(PkgConfig::SDL2_MIXER FILES libSDL2_mixer.a INCLUDES SDL2 DEPENDS PkgConfig::SDL2)
lateral_web_library(PkgConfig::SDL2_IMAGE FILES libSDL2_image.a INCLUDES SDL2 DEPENDS PkgConfig::SDL2 lateral_web_png)
lateral_web_library(SQLite::SQLite3 FILES libsqlite3.a)

# nlohmann-json is header-only: Debian's headers serve the wasm build as they are, through a
# folder of their own (all of /usr/include would bring the host's C library).
find_path(LATERAL_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${LATERAL_NLOHMANN_DIR}/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})
