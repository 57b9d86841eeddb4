# The bound on a program's last clean-up.
afx_add_qtest(tst_teardown SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_teardown.cpp LIBS afx_core)
