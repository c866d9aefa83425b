if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles the coroutines that this "
        "game is written with (temporaries in co_await are freed twice). Install clang-19.")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Every flag that the precompiled header depends on is in this one list.
set(code_flags -std=c++20 -ffp-contract=off -fPIE -pthread -DGLM_FORCE_CTOR_INIT -DFMT_SHARED
    -DGTEST_HAS_PTHREAD=1)
if(CURBSIDE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND code_flags -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
    add_link_options(${sanitizers})
elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(APPEND code_flags -O0 -g -D_GLIBCXX_ASSERTIONS)
else()
    list(APPEND code_flags -O2 -g1)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "")
set(CMAKE_CXX_FLAGS_DEBUG "")
add_compile_options(${code_flags} -Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 builds std::stable_sort on a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread)
include_directories(${CMAKE_SOURCE_DIR})

find_program(CURBSIDE_LLD NAMES ld.lld-19 ld.lld)
if(CURBSIDE_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(--ld-path=${CURBSIDE_LLD})
endif()

find_program(CURBSIDE_CCACHE ccache)
if(CURBSIDE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CURBSIDE_CCACHE})
endif()

# Sets `result` to the flags that use a precompiled form of `header`, which holds system headers
# only. It is built outside the checkout, so that ccache can share objects between checkouts.
function(precompile header result)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(${result} "" PARENT_SCOPE)
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})

    # The key covers the text of every header that is pulled in, so an upgraded package is noticed.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -E -P -x c++ ${header}
        OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${code_flags} ${expanded}")
    if(DEFINED ENV{XDG_CACHE_HOME})
        set(folder $ENV{XDG_CACHE_HOME}/curbside/${key})
    elseif(DEFINED ENV{HOME})
        set(folder $ENV{HOME}/.cache/curbside/${key})
    else()
        set(folder ${CMAKE_BINARY_DIR}/precompiled/${key})
    endif()

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/system.h.pch)
        file(COPY_FILE ${header} ${folder}/system.h)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -x c++-header ${folder}/system.h -o ${folder}/partial
            COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME ${folder}/partial ${folder}/system.h.pch)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/system.h.pch)
    set(${result} "SHELL:-Xclang -include-pch -Xclang ${folder}/system.h.pch" PARENT_SCOPE)
endfunction()

file(READ ${CMAKE_CURRENT_LIST_DIR}/system_headers.h system_headers)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/test_headers.h
    CONTENT "${system_headers}#include <gmock/gmock.h>\n#include <gtest/gtest.h>\n")
precompile(${CMAKE_CURRENT_LIST_DIR}/system_headers.h precompiled_flags)
precompile(${CMAKE_BINARY_DIR}/test_headers.h precompiled_test_flags)
