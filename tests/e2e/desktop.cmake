# End-to-end tests of pimo as a desktop application: used through AT-SPI and heard
# through Orca, and installed from its Debian package.
set(_desktop_e2e ${CMAKE_CURRENT_LIST_DIR})
set(_desktop_xsession ${CMAKE_SOURCE_DIR}/tests/fixtures/x-session.sh)
add_test(NAME e2e_pimo_a11y
         COMMAND /usr/bin/python3 ${_desktop_e2e}/a11y.py $<TARGET_FILE:pimo>
                 ${_desktop_e2e}/a11y_drill.py マウスと音声で九九をマスターしよう。)
add_test(NAME e2e_pimox_a11y
         COMMAND /usr/bin/python3 ${_desktop_e2e}/a11y.py $<TARGET_FILE:pimox>
                 ${_desktop_e2e}/a11y_sheet.py 九九練習問題)
set_tests_properties(e2e_pimo_a11y e2e_pimox_a11y PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE
                     ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
# What the screen reader Orca speaks for the sheet and the drill (skipped without Orca).
add_test(NAME e2e_orca_speech
         COMMAND /usr/bin/python3 ${_desktop_e2e}/orca_speech.py $<TARGET_FILE:pimox> $<TARGET_FILE:pimo>)
set_tests_properties(e2e_orca_speech PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE SKIP_RETURN_CODE 77
                     ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
add_test(NAME e2e_pimo_package
         COMMAND bash ${_desktop_xsession} run bash ${_desktop_e2e}/package.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_pimo_package PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
