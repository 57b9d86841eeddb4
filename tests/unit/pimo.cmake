# Tests of the voice drill's dialog through its real window.
afx_add_qtest(tst_pimo_dialog SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pimo_dialog.cpp
              LIBS pimo_objects RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
# The drill's behaviour through real clicks and typing.
afx_add_qtest(tst_pimo_drill SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pimo_drill.cpp
              LIBS pimo_objects RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
# The huge-input benchmark for the drill (run only by bench/huge_input.sh).
add_executable(bench_huge_input_drill ${CMAKE_SOURCE_DIR}/bench/huge_input.cpp)
target_link_libraries(bench_huge_input_drill PRIVATE pimo_objects test_support afx_flags)
afx_add_resources(bench_huge_input_drill ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
