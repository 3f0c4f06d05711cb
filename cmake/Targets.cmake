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

# One layer of src/, as a shared library, so that editing it relinks none of the programs.
function(orvale_layer name)
    orvale_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(orvale_${name} SHARED ${sources})
    target_include_directories(orvale_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    orvale_precompile(orvale_${name} Standard.h)
    if(NOT CMAKE_CXX_FLAGS MATCHES sanitize)
        target_link_options(orvale_${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()
