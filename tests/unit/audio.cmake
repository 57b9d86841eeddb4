# Sound tests: the WAVE parser, the sound-output slot, the sound libraries, and the real outputs.
# Included from tests/CMakeLists.txt, after afx_core, afx_audio and test_doubles exist.
find_package(PkgConfig REQUIRED)
# tst_soundoutput resets ALSA's configuration between cases, so it calls alsa-lib itself.
pkg_check_modules(AFX_TEST_ALSA REQUIRED IMPORTED_TARGET alsa)

set(_afx_audio_tests ${CMAKE_CURRENT_LIST_DIR})

# _afx_audio_test(<name> <library>...): the QtTest program <name>.cpp of this folder,
# which builds its WAVE images with WaveImageBuilder.h, and the test of the same name.
function(_afx_audio_test NAME)
  add_executable(${NAME} ${_afx_audio_tests}/${NAME}.cpp ${_afx_audio_tests}/WaveImageBuilder.h)
  target_include_directories(${NAME} PRIVATE ${_afx_audio_tests})
  target_link_libraries(${NAME} PRIVATE ${ARGN} Qt6::Test afx_flags)
  set_target_properties(${NAME} PROPERTIES AUTOMOC ON)
  add_test(NAME ${NAME} COMMAND ${NAME})
endfunction()

_afx_audio_test(tst_waveimage afx_core)
_afx_audio_test(tst_soundseam test_doubles)
# Links the outputs but neither sound library: it checks when they are loaded.
_afx_audio_test(tst_soundlibraries afx_audio)
# Without a server: the no-server cases run, the live ones skip.
_afx_audio_test(tst_soundoutput afx_audio PkgConfig::AFX_TEST_ALSA)
# Against a private PulseAudio null sink: every case runs. The last case kills that server.
add_test(NAME tst_soundoutput_live
         COMMAND bash ${_afx_audio_tests}/../fixtures/pulse-server.sh run $<TARGET_FILE:tst_soundoutput>)
set_tests_properties(tst_soundoutput tst_soundoutput_live PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
