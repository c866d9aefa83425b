# The software renderer's threads are held for a moment as they signal each fence, by a library
# put in front of the C library, which also watches what is freed. The sanitizer's allocator would
# come before that library, so the sanitized build leaves the test out.
if(NOT CURBSIDE_SANITIZE)
    add_library(held_signals MODULE ${CMAKE_CURRENT_LIST_DIR}/fences/held_signals/held_signals.cpp)
    target_link_libraries(held_signals PRIVATE dl)
    add_program(fence_flushes FOLDERS tests/programs/fences/flushes LAYERS engine)
    add_test(NAME fences_outlast_the_renderer_threads_that_signal_them COMMAND fence_flushes)
    set_tests_properties(fences_outlast_the_renderer_threads_that_signal_them PROPERTIES
        TIMEOUT 300 ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:held_signals>;LP_NUM_THREADS=4")
endif()
