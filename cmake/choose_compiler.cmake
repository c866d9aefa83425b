# Prefers clang when no compiler is named. Included before project().
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(CURBSIDE_CLANG NAMES clang++-19 clang++)
    if(CURBSIDE_CLANG)
        set(CMAKE_CXX_COMPILER ${CURBSIDE_CLANG})
    endif()
endif()
