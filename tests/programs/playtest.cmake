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
add_test(NAME saves_survive_kills
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/playtest/kills $<TARGET_FILE:playtest> 10 --days 1 career)
set_tests_properties(saves_survive_kills PROPERTIES TIMEOUT 900)
add_test(NAME playtest_first_day_by_sight COMMAND playtest --by-sight first-day)
add_test(NAME playtest_second_day_by_sight COMMAND playtest --by-sight second-day)
add_test(NAME playtest_late_day COMMAND playtest late-day)
add_test(NAME playtest_staff_roster COMMAND playtest staff-roster)
add_test(NAME a_second_copy_writes_nothing
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/playtest/second_copy $<TARGET_FILE:playtest>
        $<TARGET_FILE:curbside>)
