# Message dispatch: the current message under nested handlers.
afx_add_qtest(tst_dispatch SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_dispatch.cpp
              ${CMAKE_CURRENT_LIST_DIR}/NestingDialog.cpp ${CMAKE_CURRENT_LIST_DIR}/NestingDialog.h
              RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
target_include_directories(tst_dispatch PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/voice_drill/res)
