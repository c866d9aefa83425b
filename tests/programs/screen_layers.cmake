# The first two days and the HUD's dialogs at 4:3, 16:9 and 21:9, failing on any control, text,
# marker or hint hand that lies over another where the layout does not mean it, and on two hints at
# once.
foreach(size 1024x768 1280x720 2520x1080)
    add_test(NAME screen_layers_of_two_days_at_${size}
        COMMAND playtest --check-layers --size ${size} second-day)
    add_test(NAME screen_layers_of_the_hud_dialogs_at_${size}
        COMMAND playtest --check-layers --size ${size} hud-dialogs)
endforeach()
# The same, played by the robot that knows only what the screen shows, on a phone's screen, a
# wide phone's, two laptops', and a window taller than it is wide.
foreach(size 1280x720 1600x740 1280x800 1366x768 900x1000)
    foreach(day first-day second-day)
        add_test(NAME screen_layers_of_the_${day}_by_sight_at_${size}
            COMMAND playtest --check-layers --by-sight --size ${size} ${day})
    endforeach()
endforeach()
