function(diner_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The files of one folder are compiled together, which is several times quicker than one by one. Their private names
# must therefore differ. Each file still includes what it uses, and builds alone with this switched off.
option(DINER_COMPILE_BY_FOLDER "Compile the files of each folder together" ON)

function(diner_common_settings target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${DINER_COMPILE_BY_FOLDER} UNITY_BUILD_MODE GROUP)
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
