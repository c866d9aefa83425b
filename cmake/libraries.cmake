find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl bullet freetype2 fontconfig openal alsa pugixml stb)
# Only its header: the web requests open the library when the first one is made.
pkg_check_modules(curl REQUIRED libcurl)

# What only the engine's own sources see.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::system nlohmann_json::nlohmann_json
    ${CMAKE_DL_LIBS})
target_include_directories(engine_libraries SYSTEM INTERFACE ${curl_INCLUDE_DIRS})

# Recast comes with no package files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(engine_libraries INTERFACE ${${name}_LIBRARY})
endforeach()
