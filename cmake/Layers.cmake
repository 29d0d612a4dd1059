function(diner_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(diner_common_settings target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endfunction()

# A layer sees its own folders of src/ and those of the layers it uses, and nothing else: its include path is a
# folder of links to just those.
function(diner_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${LAYER_FOLDERS})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()

    list(TRANSFORM LAYER_FOLDERS PREPEND src/)
    diner_sources(sources ${LAYER_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${LAYER_USES})
    diner_common_settings(${name})
endfunction()

function(diner_program name)
    cmake_parse_arguments(PROGRAM "" "" "FOLDERS;LINKS" ${ARGN})
    diner_sources(sources ${PROGRAM_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINKS})
    diner_common_settings(${name})
endfunction()

# The programs find assets/ beside them.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
