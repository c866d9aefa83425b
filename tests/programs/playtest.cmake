add_test(NAME playtest_first_customer COMMAND playtest first-customer)
add_test(NAME playtest_plays_scripts
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/playtest/scripts $<TARGET_FILE:playtest>)
add_test(NAME playtest_first_day COMMAND playtest first-day)
add_test(NAME playtest_second_day COMMAND playtest second-day)
add_test(NAME playtest_garage COMMAND playtest garage)
add_test(NAME playtest_hud_dialogs_on_a_wide_screen COMMAND playtest --size 2520x1080 hud-dialogs)
add_test(NAME playtest_garage_tasks COMMAND playtest garage-tasks)
add_test(NAME playtest_garage_first_visit COMMAND playtest garage-first-visit)
