# End-to-end tests of the programs and tools against what a machine may lack: a display
# (the programs and tools/run.sh stop at once with one line), a display that goes away
# under the running programs (they end with a failure code, without a crash), and root
# for installing packages (tools/install-deps.sh names them and stops).
add_test(NAME e2e_no_display
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/no_display.sh $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>
                 ${CMAKE_SOURCE_DIR}/tools/run.sh)
set_tests_properties(e2e_no_display PROPERTIES TIMEOUT 300)
add_test(NAME e2e_display_lost
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/display_lost.py $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>)
set_tests_properties(e2e_display_lost PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
add_test(NAME e2e_install_deps_user
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_deps_user.sh ${CMAKE_SOURCE_DIR}/tools/install-deps.sh)
