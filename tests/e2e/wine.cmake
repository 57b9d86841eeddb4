# The Windows programs: cross-built with MinGW-w64 into a build folder of their own
# (win64/ inside this one), checked as Windows files, and driven under Wine with real
# input in a private X server. Each Wine test reports "skipped" when Wine or the
# cross compiler is missing (tools/install-deps.sh windows installs them).
set(_wine ${CMAKE_SOURCE_DIR}/tests/wine)
set(_win64 ${CMAKE_BINARY_DIR}/win64)
set(_wine_state ${CMAKE_BINARY_DIR}/wine)
set(_py /usr/bin/python3)

add_test(NAME wine_cross_build COMMAND bash ${CMAKE_SOURCE_DIR}/tools/cross-build.sh ${_win64})
set_tests_properties(wine_cross_build PROPERTIES FIXTURES_SETUP wine_exes SKIP_RETURN_CODE 77 TIMEOUT 1200)

add_test(NAME wine_exes COMMAND bash ${_wine}/check-exes.sh ${_win64}/bin)
# The manifests as Windows reads them (Wine forgives what Windows refuses), and the
# checker itself against manifests with one fault each.
add_test(NAME wine_manifests COMMAND python3 ${_wine}/check_manifests.py ${_win64}/bin/pimo.exe ${_win64}/bin/pimox.exe)
add_test(NAME wine_manifest_checker COMMAND python3 ${_wine}/test_check_manifests.py)
# The harness's Wine parts on their own: the probe's lines, the work-area rule and the
# fonts' registry file.
add_test(NAME wine_harness COMMAND ${_py} ${CMAKE_SOURCE_DIR}/tests/harness/test_wine_harness.py)
add_test(NAME wine_pimo_drill COMMAND ${_py} ${_wine}/drill.py ${_wine_state} ${_win64}/bin ${_win64}/test-bin)
add_test(NAME wine_exit_paths COMMAND ${_py} ${_wine}/exit_paths.py ${_wine_state} ${_win64}/bin ${_win64}/test-bin)
add_test(NAME wine_pimox_sheet COMMAND ${_py} ${_wine}/sheet.py ${_wine_state} ${_win64}/bin ${_win64}/test-bin)
add_test(NAME wine_pimo_launch COMMAND ${_py} ${_wine}/launch.py ${_wine_state} ${_win64}/bin ${_win64}/test-bin)
add_test(NAME wine_pimo_sound
         COMMAND ${_py} ${_wine}/sound.py ${_wine_state} ${_win64}/bin ${_win64}/test-bin ${CMAKE_SOURCE_DIR}/voice_drill/res/sounds)
# Small and scaled screens: a laptop at 1366 x 768, and 1920 x 1080 at 150 % (144 DPI).
add_test(NAME wine_fit_1366x768 COMMAND ${_py} ${_wine}/fit.py ${_wine_state} ${_win64}/bin ${_win64}/test-bin 96)
set_tests_properties(wine_fit_1366x768 PROPERTIES ENVIRONMENT "AFX_X_SCREEN=1366x768x24;AFX_WINE_DPI=96")
add_test(NAME wine_fit_1920x1080_150 COMMAND ${_py} ${_wine}/fit.py ${_wine_state} ${_win64}/bin ${_win64}/test-bin 144)
set_tests_properties(wine_fit_1920x1080_150 PROPERTIES ENVIRONMENT "AFX_X_SCREEN=1920x1080x24;AFX_WINE_DPI=144")
add_test(NAME wine_package COMMAND ${_py} ${_wine}/package.py ${_win64})
set_tests_properties(wine_exes wine_manifests wine_fit_1366x768 wine_fit_1920x1080_150 wine_pimo_drill wine_exit_paths wine_pimox_sheet wine_pimo_launch wine_pimo_sound
                     wine_package
                     PROPERTIES FIXTURES_REQUIRED wine_exes SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE)
# The Python tests leave no bytecode in the source tree.
set_property(TEST wine_harness wine_fit_1366x768 wine_fit_1920x1080_150 wine_pimo_drill wine_exit_paths wine_pimox_sheet wine_pimo_launch
             wine_pimo_sound wine_package APPEND PROPERTY ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
