# The POSIX backend's memory helper, on a program's real embedded resources.
afx_add_qtest(tst_readonlypages SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_readonlypages.cpp
              RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
