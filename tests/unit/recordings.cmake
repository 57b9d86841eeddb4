# Adds tst_recordings, which holds the committed voice recordings
# (voice_drill/res/sounds, voice_drill/res/sounds.rc) against tools/readings.tsv and
# the RIFF WAVE layout the voice drill plays. Included from tests/CMakeLists.txt, in a
# project that has found Qt6 Core and Test and Python (the top-level CMakeLists.txt).
add_executable(tst_recordings ${CMAKE_CURRENT_LIST_DIR}/tst_recordings.cpp)
set_target_properties(tst_recordings PROPERTIES AUTOMOC ON)
target_compile_definitions(tst_recordings PRIVATE
  RECORDINGS_DIR="${CMAKE_SOURCE_DIR}/voice_drill/res"
  READINGS_TSV="${CMAKE_SOURCE_DIR}/tools/readings.tsv")
target_link_libraries(tst_recordings PRIVATE Qt6::Core Qt6::Test afx_flags)
add_test(NAME tst_recordings COMMAND tst_recordings)

# The phoneme guard of tools/make_recordings.sh, on traces Open JTalk wrote; needs
# Python but no speech engine.
add_test(NAME tst_recordings_guard
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/test_check_phonemes.py)
