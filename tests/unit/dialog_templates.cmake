# The dialog templates in the resource scripts, the programs' resource.h and the
# identifiers the tests read all come from the tables of tools/gen_dialog_rc.py: the
# files in the tree match what it writes, and its check fails on a hand edit of any.
add_test(NAME dialog_templates COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/gen_dialog_rc.py --check)
add_test(NAME dialog_templates_check COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/test_gen_dialog_rc.py)
