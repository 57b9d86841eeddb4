# End-to-end tests of the programs' relation to the display: none at all (the programs
# and tools/run.sh stop at once with one line), and an X server that goes away under
# the running programs (they end with a failure code, without a crash).
add_test(NAME e2e_no_display
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/no_display.sh $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>
                 ${CMAKE_SOURCE_DIR}/tools/run.sh)
set_tests_properties(e2e_no_display PROPERTIES TIMEOUT 300)
add_test(NAME e2e_display_lost
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/display_lost.sh $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>)
set_tests_properties(e2e_display_lost PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
