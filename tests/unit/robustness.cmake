# Robustness: the drill and the sheet against huge and strange input, bursts of clicks
# and damaged resources; the layer's readers under libFuzzer; the whole project under
# AddressSanitizer and UndefinedBehaviorSanitizer. The last two rebuild the project in
# fuzz/ and asan/ inside this build folder and take minutes (label "slow").
afx_add_qtest(tst_robustness_drill SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_robustness_drill.cpp
              LIBS pimo_objects RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
if(TARGET pimox_objects)
  afx_add_qtest(tst_robustness_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_robustness_sheet.cpp
                LIBS pimox_objects RC ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.rc)
endif()
set_tests_properties(tst_robustness_drill PROPERTIES TIMEOUT 600)

find_program(AFX_CLANGXX NAMES clang++ clang++-14)
if(AFX_CLANGXX)
  # About 20 s per target, five targets.
  add_test(NAME fuzz_layer COMMAND bash ${CMAKE_SOURCE_DIR}/tools/fuzz.sh 20)
  set_tests_properties(fuzz_layer PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE LABELS slow
                       ENVIRONMENT "PIMO_FUZZ_DIR=${CMAKE_BINARY_DIR}/fuzz")
endif()
# Skipped inside the sanitizer build itself.
if(NOT PIMO_SANITIZE)
  add_test(NAME sanitize_build COMMAND bash ${CMAKE_SOURCE_DIR}/tools/sanitize.sh)
  set_tests_properties(sanitize_build PROPERTIES TIMEOUT 7200 RUN_SERIAL TRUE LABELS slow
                       ENVIRONMENT "PIMO_ASAN_DIR=${CMAKE_BINARY_DIR}/asan")
endif()
