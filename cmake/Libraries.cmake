find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_mixer glesv2 bullet freetype2 fontconfig sqlite3 libcurl stb)
pkg_check_modules(HostLibraries REQUIRED IMPORTED_TARGET sdl2 libnotify)
pkg_check_modules(GameLibraries REQUIRED IMPORTED_TARGET libcrypto zlib libpcre2-8 pugixml)
pkg_check_modules(TestLibraries REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 openssl)

find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast INTERFACE)
target_include_directories(Recast SYSTEM INTERFACE ${RECAST_HEADERS})
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${name}_LIBRARY})
endforeach()
