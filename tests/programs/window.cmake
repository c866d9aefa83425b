add_program(window_test FOLDERS tests/programs/window LAYERS engine)

add_test(NAME window_takes_real_input
    COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1400x900x24"
        ${CMAKE_CURRENT_LIST_DIR}/window/drive $<TARGET_FILE:window_test>)

add_executable(close_window ${CMAKE_CURRENT_LIST_DIR}/close_window.cpp)
target_link_libraries(close_window PRIVATE X11)
add_test(NAME game_plays_in_a_real_window
    COMMAND xvfb-run --auto-servernum --server-num=199 "--server-args=-screen 0 1400x900x24"
        ${CMAKE_CURRENT_LIST_DIR}/window/play $<TARGET_FILE:curbside> $<TARGET_FILE:close_window>)

# The graphics driver, which is unloaded before the check, leaks a little.
set_tests_properties(window_takes_real_input game_plays_in_a_real_window
    PROPERTIES LABELS slow TIMEOUT 300
    ENVIRONMENT "SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")

# One line, and a failure. A save folder of its own, which no other copy of the game holds.
add_test(NAME game_says_when_there_is_no_display
    COMMAND sh -c [[saves=$(mktemp -d) &&
        said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$saves" "$0" 2>&1);
        failed=$?; rm -rf "$saves"; [ "$failed" != 0 ] &&
        test "$said" = "Curbside cannot run: there is no display to open a window on"]]
        $<TARGET_FILE:curbside>)

add_test(NAME game_says_when_there_is_no_sound_device
    COMMAND xvfb-run --auto-servernum --server-num=197 "--server-args=-screen 0 1400x900x24"
        ${CMAKE_CURRENT_LIST_DIR}/window/silent $<TARGET_FILE:curbside>)
set_tests_properties(game_says_when_there_is_no_sound_device
    PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")

add_program(window_robot FOLDERS tests/programs/window_robot LAYERS engine game content robot)
add_test(NAME store_day_plays_in_a_real_window
    COMMAND xvfb-run --auto-servernum --server-num=198 "--server-args=-screen 0 1400x900x24"
        $<TARGET_FILE:window_robot> $<TARGET_FILE:close_window>)
set_tests_properties(store_day_plays_in_a_real_window
    PROPERTIES LABELS slow TIMEOUT 600
    ENVIRONMENT "SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")

# The first customer, from the first card to the serve, played from the screen alone, in one game.
add_program(eyes FOLDERS tests/programs/eyes LIBRARIES X11 fmt::fmt)
add_test(NAME first_customer_is_served_by_sight
    COMMAND xvfb-run --auto-servernum --server-num=197 "--server-args=-screen 0 1280x720x24"
        $<TARGET_FILE:eyes> $<TARGET_FILE:curbside>)
set_tests_properties(first_customer_is_served_by_sight
    PROPERTIES LABELS slow TIMEOUT 1000 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
