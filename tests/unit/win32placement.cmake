# The Windows backend's fit rule and its template rewriting, built for the host (the
# file calls no Windows API), on the voice drill's real dialog template.
afx_add_qtest(tst_win32placement SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_win32placement.cpp
              ${CMAKE_SOURCE_DIR}/platform/win32/Win32DialogPlacement.cpp
              RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
target_include_directories(tst_win32placement PRIVATE ${CMAKE_SOURCE_DIR}/platform/win32 ${CMAKE_SOURCE_DIR}/voice_drill/res)
