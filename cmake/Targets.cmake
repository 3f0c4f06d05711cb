# Helpers that declare the project's targets.

# Precompiles a header that includes only system headers. It is kept in the shared cache, not in the
# build folder: one that differed between checkouts would make every ccache lookup miss.
function(orvale_precompile target header)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    list(APPEND flags -std=c++20 ${ORVALE_FLAGS})
    file(READ ${PROJECT_SOURCE_DIR}/cmake/${header} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/${header})
    string(MD5 key "${CMAKE_CXX_COMPILER_VERSION} ${flags} ${text}")
    set(folder ${ORVALE_CACHE}/pch/${key})
    set(pch ${folder}/${header}.pch)

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    # Fails when there is none yet, or when a system header has changed since.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${pch} -fsyntax-only -x c++ /dev/null
                    RESULT_VARIABLE stale OUTPUT_QUIET ERROR_QUIET)
    if(stale)
        file(WRITE ${folder}/${header} "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -x c++-header
                                ${folder}/${header} -o ${pch} COMMAND_ERROR_IS_FATAL ANY)
        file(MD5 ${pch} sum)
        file(WRITE ${pch}.sum ${sum})
    endif()
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
endfunction()

function(orvale_sources variable folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# One layer of src/. In the build for debugging it is a shared library, so that editing it relinks none of the
# programs; the optimised build links every layer into each program, whole, since components register themselves,
# and the player's start then finds the game's own symbols bound already instead of looking each one up.
function(orvale_layer name)
    orvale_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    orvale_library(orvale_${name} ${sources})
    target_include_directories(orvale_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    orvale_precompile(orvale_${name} Standard.h)
endfunction()

# A library of the game's own, shared or linked whole into each program (see orvale_layer).
function(orvale_library target)
    if(ORVALE_STATIC_LAYERS)
        add_library(${target} STATIC ${ARGN})
    else()
        add_library(${target} SHARED ${ARGN})
        if(NOT CMAKE_CXX_FLAGS MATCHES sanitize)
            target_link_options(${target} PRIVATE -Wl,--no-undefined)
        endif()
    endif()
endfunction()

# Links the game's own libraries into a target; in the optimised build each of them whole, since nothing names the
# components that register themselves.
function(orvale_link target scope)
    foreach(library IN LISTS ARGN)
        if(ORVALE_STATIC_LAYERS AND library MATCHES "^orvale_")
            target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
        else()
            target_link_libraries(${target} ${scope} ${library})
        endif()
    endforeach()
endfunction()
