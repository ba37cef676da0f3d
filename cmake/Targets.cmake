# What every target of ours is compiled with. The flags are the same everywhere, so one precompiled header serves all.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

set(TUFKA_COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <ranges> <span>
    <stdexcept> <string> <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <nlohmann/json_fwd.hpp>)

# tufka_precompile(NAME HEADERS...): a target whose precompiled header others reuse.
function(tufka_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
tufka_precompile(common_headers ${TUFKA_COMMON_HEADERS})

# tufka_sources(VARIABLE FOLDER): every source file below FOLDER but a program's main.cpp.
function(tufka_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# tufka_library(FOLDER DEPENDENCIES...): the folder as a library of the same name.
function(tufka_library name)
    tufka_sources(sources ${name})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE common ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
