# Language level, warnings, sanitizers, and the tools that make a rebuild quick.
option(TUFKA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TUFKA_SANITIZE_UNDEFINED "Build optimised with UBSan alone: quick enough to sweep every edit of the tables" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The game's formulas truncate, so a fused multiply-add would change results.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)

# UBSan's `undefined` already holds signed overflow and integer division by zero; a float too large for the int that
# it is truncated to, and a float divided by zero, are named apart, since a table value can make either.
set(TUFKA_SANITIZERS address,undefined,float-cast-overflow,float-divide-by-zero)
if(TUFKA_SANITIZE)
    add_compile_options(-fsanitize=${TUFKA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TUFKA_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
elseif(TUFKA_SANITIZE_UNDEFINED)
    set(TUFKA_UNDEFINED undefined,float-cast-overflow,float-divide-by-zero)
    add_compile_options(-fsanitize=${TUFKA_UNDEFINED} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${TUFKA_UNDEFINED})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
