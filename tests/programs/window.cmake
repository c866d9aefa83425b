add_program(window_test FOLDERS tests/programs/window LAYERS engine)

add_test(NAME window_takes_real_input
    COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1400x900x24"
        ${CMAKE_CURRENT_LIST_DIR}/window/drive $<TARGET_FILE:window_test>)
# The graphics driver, which is unloaded before the check, leaks a little.
set_tests_properties(window_takes_real_input PROPERTIES LABELS slow TIMEOUT 180
    ENVIRONMENT "SDL_VIDEODRIVER=x11;ASAN_OPTIONS=detect_leaks=0")

# One line, and a failure.
add_test(NAME game_says_when_there_is_no_display
    COMMAND sh -c [[! said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$0" 2>&1) &&
        test "$said" = "Curbside cannot run: there is no display to open a window on"]]
        $<TARGET_FILE:curbside>)
