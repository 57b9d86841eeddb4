# End-to-end tests: the real programs in a private X server with a window manager
# (tests/harness/session.py).
set(_e2e ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME e2e_pimo_exit_paths COMMAND /usr/bin/python3 ${_e2e}/pimo_exit_paths.py $<TARGET_FILE:pimo>)
add_test(NAME e2e_pimo_launch COMMAND /usr/bin/python3 ${_e2e}/pimo_launch.py $<TARGET_FILE:pimo>)
set_tests_properties(e2e_pimo_exit_paths e2e_pimo_launch PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
                     ENVIRONMENT "PULSE_SERVER=unix:/nonexistent;QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
add_test(NAME e2e_pimo_sound
         COMMAND /usr/bin/python3 ${_e2e}/pimo_sound.py $<TARGET_FILE:pimo> ${CMAKE_SOURCE_DIR}/voice_drill/res)
set_tests_properties(e2e_pimo_sound PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT "QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
add_test(NAME e2e_pimox_sheet COMMAND /usr/bin/python3 ${_e2e}/pimox_sheet.py $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>)
set_tests_properties(e2e_pimox_sheet PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
add_test(NAME e2e_locales COMMAND /usr/bin/python3 ${_e2e}/locales.py $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>)
set_tests_properties(e2e_locales PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
add_test(NAME e2e_cmdline COMMAND /usr/bin/python3 ${_e2e}/cmdline.py $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>)
set_tests_properties(e2e_cmdline PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
