# The application layer's rules: resources, dialog units, the dialog manager, data
# exchange and WinExec. The voice drill's resources serve as the real-world fixture.
afx_add_qtest(tst_layer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_layer.cpp
              ${CMAKE_CURRENT_LIST_DIR}/LayerExchangeDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/LayerExchangeDialog.h
              RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
target_include_directories(tst_layer PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/voice_drill/res)
