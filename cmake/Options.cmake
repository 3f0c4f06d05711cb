# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Seeds and hashes wrap at 32 bits, and single precision stays single.
# The system standard library deprecates a function that its own stable_sort calls.
set(ORVALE_FLAGS -fwrapv -ffp-contract=off -fPIC -fno-semantic-interposition)
add_compile_options(${ORVALE_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-deprecated-declarations -fdebug-compilation-dir=.)
# Components register themselves, so a library matters even when no symbol of it is named.
add_link_options(-fuse-ld=mold -Wl,--no-as-needed)

if(DEFINED ENV{XDG_CACHE_HOME})
    set(ORVALE_CACHE $ENV{XDG_CACHE_HOME}/orvale-build)
else()
    set(ORVALE_CACHE $ENV{HOME}/.cache/orvale-build)
endif()

# Paths are hashed relative to the checkout, so all checkouts share their results.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G
        CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

# See orvale_layer: the optimised build links the game's layers into each program.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(static_layers ON)
else()
    set(static_layers OFF)
endif()
option(ORVALE_STATIC_LAYERS "Link the game's layers into each program instead of sharing them" ${static_layers})
if(ORVALE_STATIC_LAYERS)
    # The linker puts a program's thread-local zeroes first in its data that turns read-only after relocation, on a
    # page that no segment maps, and the loader then fails to protect it; each segment on pages of its own keeps the
    # protected range within the data.
    add_link_options(-Wl,-z,separate-loadable-segments)
endif()
