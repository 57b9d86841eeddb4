# The edit control's limit on what the user enters: the rule, and a line edit held to it
# through every way text comes in.
afx_add_qtest(tst_edit_limit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_edit_limit.cpp)
