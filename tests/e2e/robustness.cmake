# End-to-end robustness of the real pimo: sound-server faults (none, stopped, killed
# during a recording) and 20 launches of the practice sheet.
add_test(NAME e2e_robust_sound
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/robust_sound.py $<TARGET_FILE:pimo>)
set_tests_properties(e2e_robust_sound PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
