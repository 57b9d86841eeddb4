# Sound tests: the WAVE parser, the sound-output slot, the sound libraries, and the real outputs.
# Included from tests/CMakeLists.txt, after afx_core, afx_audio and test_doubles exist.
find_package(PkgConfig REQUIRED)
# tst_soundoutput resets ALSA's configuration between cases, so it calls alsa-lib itself.
pkg_check_modules(AFX_TEST_ALSA REQUIRED IMPORTED_TARGET alsa)

set(_afx_audio_tests ${CMAKE_CURRENT_LIST_DIR})

add_executable(tst_waveimage ${_afx_audio_tests}/tst_waveimage.cpp ${_afx_audio_tests}/WaveImageBuilder.h)
target_include_directories(tst_waveimage PRIVATE ${_afx_audio_tests})
target_link_libraries(tst_waveimage PRIVATE afx_core Qt6::Test afx_flags)
set_target_properties(tst_waveimage PROPERTIES AUTOMOC ON)
add_test(NAME tst_waveimage COMMAND tst_waveimage)

add_executable(tst_soundseam ${_afx_audio_tests}/tst_soundseam.cpp ${_afx_audio_tests}/WaveImageBuilder.h)
target_include_directories(tst_soundseam PRIVATE ${_afx_audio_tests})
target_link_libraries(tst_soundseam PRIVATE test_doubles Qt6::Test afx_flags)
set_target_properties(tst_soundseam PROPERTIES AUTOMOC ON)
add_test(NAME tst_soundseam COMMAND tst_soundseam)

# Links the outputs but neither sound library: it checks when they are loaded.
add_executable(tst_soundlibraries ${_afx_audio_tests}/tst_soundlibraries.cpp ${_afx_audio_tests}/WaveImageBuilder.h)
target_include_directories(tst_soundlibraries PRIVATE ${_afx_audio_tests})
target_link_libraries(tst_soundlibraries PRIVATE afx_audio Qt6::Test afx_flags)
set_target_properties(tst_soundlibraries PROPERTIES AUTOMOC ON)
add_test(NAME tst_soundlibraries COMMAND tst_soundlibraries)

add_executable(tst_soundoutput ${_afx_audio_tests}/tst_soundoutput.cpp ${_afx_audio_tests}/WaveImageBuilder.h)
target_include_directories(tst_soundoutput PRIVATE ${_afx_audio_tests})
target_link_libraries(tst_soundoutput PRIVATE afx_audio Qt6::Test PkgConfig::AFX_TEST_ALSA afx_flags)
set_target_properties(tst_soundoutput PROPERTIES AUTOMOC ON)
# Without a server: the no-server cases run, the live ones skip.
add_test(NAME tst_soundoutput COMMAND tst_soundoutput)
# Against a private PulseAudio null sink: every case runs. The last case kills that server.
add_test(NAME tst_soundoutput_live
         COMMAND bash ${_afx_audio_tests}/../fixtures/pulse-server.sh run $<TARGET_FILE:tst_soundoutput>)
set_tests_properties(tst_soundoutput tst_soundoutput_live PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
