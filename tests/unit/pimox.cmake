# Tests of the practice sheet through its real window, and the keystroke benchmark
# (built here beside the tests, run only by bench/pimox_keystroke.sh).
afx_add_qtest(tst_pimox_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pimox_sheet.cpp
              LIBS pimox_objects RC ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.rc)

add_executable(bench_pimox_keystroke ${CMAKE_SOURCE_DIR}/bench/pimox_keystroke.cpp)
target_link_libraries(bench_pimox_keystroke PRIVATE pimox_objects test_support afx_flags)
afx_add_resources(bench_pimox_keystroke ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.rc)
