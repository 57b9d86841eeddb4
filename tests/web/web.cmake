# The programs in a browser: the site built with Emscripten into web/ inside this build
# folder, then its pages driven with real input events in three engines: headless
# Chromium (the entries without a suffix), headless Firefox (_firefox) and WebKitGTK on
# a private Xvfb (_webkit); tests/web/web_common.py starts them. Each test reports
# "skipped" when Emscripten or the engine is missing (tools/install-deps.sh web installs
# them); a check an engine cannot carry out prints SKIP with the reason. On a timeout a
# test prints where its screenshot and the page's DOM are (web/diagnosis/) and the
# page's console.
set(_web_tests ${CMAKE_SOURCE_DIR}/tests/web)
set(_web ${CMAKE_BINARY_DIR}/web)
set(_web_run /usr/bin/python3)

add_test(NAME web_build COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web-build.sh ${_web})
set_tests_properties(web_build PROPERTIES FIXTURES_SETUP web_site SKIP_RETURN_CODE 77 TIMEOUT 1200)

add_test(NAME web_drill COMMAND ${_web_run} ${_web_tests}/drill.py ${_web}/site ${_web}/diagnosis)
set_tests_properties(web_drill PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME web_sheet COMMAND ${_web_run} ${_web_tests}/sheet.py ${_web}/site ${_web}/diagnosis)
set_tests_properties(web_sheet PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME web_sound
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fixtures/pulse-server.sh run
                 ${_web_run} ${_web_tests}/sound.py ${_web}/site ${_web}/diagnosis ${CMAKE_SOURCE_DIR}/voice_drill/res/sounds)
set_tests_properties(web_sound PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 600)
add_test(NAME web_offline
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fixtures/pulse-server.sh run
                 ${_web_run} ${_web_tests}/offline.py ${_web}/site ${_web}/diagnosis ${CMAKE_SOURCE_DIR}/voice_drill/res/sounds)
set_tests_properties(web_offline PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 600)
add_test(NAME web_site COMMAND ${_web_run} ${_web_tests}/site.py ${_web}/site)
set_tests_properties(web_site PROPERTIES FIXTURES_REQUIRED web_site TIMEOUT 120)
add_test(NAME web_a11y COMMAND ${_web_run} ${_web_tests}/a11y.py ${_web}/site ${_web}/diagnosis)
set_tests_properties(web_a11y PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 300)
# axe-core from npm's registry into the build folder, then both pages checked with it.
add_test(NAME web_axe_install COMMAND bash ${_web_tests}/axe-install.sh ${_web}/axe)
set_tests_properties(web_axe_install PROPERTIES FIXTURES_SETUP web_axe SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME web_axe COMMAND ${_web_run} ${_web_tests}/axe.py ${_web}/site ${_web}/diagnosis ${_web}/axe)
set_tests_properties(web_axe PROPERTIES FIXTURES_REQUIRED "web_site;web_axe" SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME web_fonts COMMAND ${_web_run} ${_web_tests}/fonts.py ${_web}/site ${_web}/diagnosis)
set_tests_properties(web_fonts PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME web_weight COMMAND ${_web_run} ${_web_tests}/weight.py ${_web}/site ${_web}/diagnosis)
set_tests_properties(web_weight PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME web_touch COMMAND ${_web_run} ${_web_tests}/touch.py ${_web}/site ${_web}/diagnosis)
set_tests_properties(web_touch PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME web_viewport COMMAND ${_web_run} ${_web_tests}/viewport.py ${_web}/site ${_web}/diagnosis)
set_tests_properties(web_viewport PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 900)

# The same browser paths in the other two engines (a check one of them cannot carry out
# prints SKIP with the reason; docs/testing.md, "What an engine lacks").
foreach(_engine firefox webkit)
  foreach(_path drill sheet a11y fonts touch viewport)
    add_test(NAME web_${_path}_${_engine} COMMAND ${_web_run} ${_web_tests}/${_path}.py ${_web}/site ${_web}/diagnosis/${_engine})
  endforeach()
  foreach(_path drill sheet a11y fonts touch)
    set_tests_properties(web_${_path}_${_engine} PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 600
                         ENVIRONMENT AFX_WEB_ENGINE=${_engine})
  endforeach()
  add_test(NAME web_axe_${_engine} COMMAND ${_web_run} ${_web_tests}/axe.py ${_web}/site ${_web}/diagnosis/${_engine} ${_web}/axe)
  set_tests_properties(web_axe_${_engine} PROPERTIES FIXTURES_REQUIRED "web_site;web_axe" SKIP_RETURN_CODE 77 TIMEOUT 600
                       ENVIRONMENT AFX_WEB_ENGINE=${_engine})
  # Seven devices; those at scales 2 and 3 in browsers of their own.
  set_tests_properties(web_viewport_${_engine} PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 1200
                       ENVIRONMENT AFX_WEB_ENGINE=${_engine})
  # The sound through the private PulseAudio null sink, as in Chromium.
  add_test(NAME web_sound_${_engine}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fixtures/pulse-server.sh run
                   ${_web_run} ${_web_tests}/sound.py ${_web}/site ${_web}/diagnosis/${_engine} ${CMAKE_SOURCE_DIR}/voice_drill/res/sounds)
  set_tests_properties(web_sound_${_engine} PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 600
                       ENVIRONMENT AFX_WEB_ENGINE=${_engine})
endforeach()

# The pictures of both dialogs (and the sheet's version dialog) in the three engines:
# the same rectangles to the pixel at scale 1, the same texts.
add_test(NAME web_engines COMMAND ${_web_run} ${_web_tests}/compare.py ${_web}/site ${_web}/diagnosis/engines)
set_tests_properties(web_engines PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 600)
