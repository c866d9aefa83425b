add_test(NAME playtest_first_customer COMMAND playtest first-customer)
add_test(NAME playtest_plays_scripts
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/playtest/scripts $<TARGET_FILE:playtest>)
add_test(NAME playtest_first_day COMMAND playtest first-day)
add_test(NAME playtest_second_day COMMAND playtest second-day)
add_test(NAME playtest_garage COMMAND playtest garage)
add_test(NAME playtest_hud_dialogs_on_a_wide_screen COMMAND playtest --size 2520x1080 hud-dialogs)
add_test(NAME playtest_garage_tasks COMMAND playtest garage-tasks)
add_test(NAME playtest_garage_first_visit COMMAND playtest garage-first-visit)
add_test(NAME playtest_career COMMAND playtest --days 3 career)
add_test(NAME playtest_store_tasks COMMAND playtest store-tasks)
add_test(NAME playtest_monkey COMMAND playtest --seed 3 monkey)
# The longest scenario; a kill leaves every save whole.
add_test(NAME saves_survive_kills
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/playtest/kills $<TARGET_FILE:playtest> second-day 10)
set_tests_properties(saves_survive_kills PROPERTIES TIMEOUT 300)
