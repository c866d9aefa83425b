# A suite is one program, run as several shards so that it uses every core without paying for a
# process, and for building the models, once for each test.
function(add_suite name shards)
    add_program(${name} TEST ${ARGN} LIBRARIES test_support GTest::gmock_main)
    if(NOT TARGET ${name})
        return()
    endif()
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}_${shard} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 900
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

find_sources(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_compile_options(test_support PRIVATE ${precompiled_test_flags})
target_link_libraries(test_support PUBLIC GTest::gmock glm::glm fmt::fmt)

add_suite(engine_tests 4 FOLDERS tests/engine LAYERS engine)
add_suite(game_tests 8 FOLDERS tests/game tests/content LAYERS engine game content robot)
add_suite(play_tests 4 FOLDERS tests/play LAYERS engine game content robot)

# Tests that run whole programs. The label "slow" lets `ctest -LE slow` leave them out.
file(GLOB program_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/programs/*.cmake)
foreach(file ${program_tests})
    include(${file})
endforeach()
