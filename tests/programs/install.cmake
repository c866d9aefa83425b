# The package that `cmake --install` lays out starts and finds its assets. A game that cannot run
# says so and stops at once; this one must still be running when it is told to quit. Its saves go
# beside the package, never into the user's own, which a game being played may hold.
add_test(NAME installed_game_finds_its_assets
    COMMAND sh -c [[rm -rf "$0" && cmake --install "$1" --prefix "$0" >/dev/null &&
        test -s "$0/share/icons/hicolor/256x256/apps/curbside.png" &&
        test -s "$0/share/applications/curbside.desktop" &&
        { SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$0/saves" timeout 3 "$0/bin/curbside";
          test $? -eq 124; }]]
        ${CMAKE_BINARY_DIR}/installed ${CMAKE_BINARY_DIR})
set_tests_properties(installed_game_finds_its_assets PROPERTIES LABELS slow TIMEOUT 60)
