# Tests of the voice drill's dialog through its real window.
afx_add_qtest(tst_pimo_dialog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pimo_dialog.cpp
              LIBS pimo_objects RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
# The drill's behaviour through real clicks and typing.
afx_add_qtest(tst_pimo_drill SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pimo_drill.cpp
              LIBS pimo_objects RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
