# The end-to-end harness's own test: its arithmetic, template reader and waits, then a
# whole private session driving the real drill by control identifier.
add_test(NAME e2e_harness
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/test_harness.py $<TARGET_FILE:pimo>)
set_tests_properties(e2e_harness PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE ENVIRONMENT "QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
