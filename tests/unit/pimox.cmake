# Tests of the practice sheet through its real window, and the keystroke and huge-input
# benchmarks (built here beside the tests, run only by bench/pimox_keystroke.sh and
# bench/huge_input.sh).
afx_add_qtest(tst_pimox_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pimox_sheet.cpp
              LIBS pimox_objects RC ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.rc)

add_executable(bench_pimox_keystroke ${CMAKE_SOURCE_DIR}/bench/pimox_keystroke.cpp)
target_link_libraries(bench_pimox_keystroke PRIVATE pimox_objects test_support afx_flags)
afx_add_resources(bench_pimox_keystroke ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.rc)
add_executable(bench_huge_input_sheet ${CMAKE_SOURCE_DIR}/bench/huge_input.cpp)
target_compile_definitions(bench_huge_input_sheet PRIVATE HUGE_INPUT_SHEET)
target_link_libraries(bench_huge_input_sheet PRIVATE pimox_objects test_support afx_flags)
afx_add_resources(bench_huge_input_sheet ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.rc)
