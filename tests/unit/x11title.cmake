# Window titles encoded for X11's WM_NAME.
afx_add_qtest(tst_x11title SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_x11title.cpp LIBS afx_qt)
