# The static site of the web build: the drill's page (index.html) and the sheet's
# (pimox.html) with their web app manifests and icons, each program's .js, .wasm and
# .res with the .res file's directory (.res.idx, see tools/web_res_index.py), the pages' shared scripts, style and fonts, and the service worker that keeps the site
# for use offline, gathered in ${CMAKE_BINARY_DIR}/site. Any static web server can
# serve the folder as it is.
set(_web ${CMAKE_SOURCE_DIR}/platform/web/site)
set(_site ${CMAKE_BINARY_DIR}/site)

# The site's programs, each with its page: the drill is the site's start page. Every page
# lists them all, so that a program can start another (WinExec) by its name.
set(SITE_PROGRAMS "pimo:index.html pimox:pimox.html")
# The web fonts every page draws with (tools/web_fonts.py makes them), fetched with the page.
set(SITE_FONT_PRELOADS "")
foreach(font pimo-mincho pimo-pgothic)
  string(APPEND SITE_FONT_PRELOADS "<link rel=\"preload\" href=\"fonts/${font}.woff2\" as=\"font\" type=\"font/woff2\" crossorigin>\n")
endforeach()
string(STRIP "${SITE_FONT_PRELOADS}" SITE_FONT_PRELOADS)
# The name of the site's caches and notes on a device (service-worker.js).
set(SITE_NAME pimo-site)
# page(<file> <program> <title>): the page, and its web app manifest, which names the
# program as an app a device can install. Every field of both programs that a child
# types into takes a number: a touch screen's keyboard opens on its digits (what the
# field accepts stays as it is: any text, judged as typed).
function(_afx_page FILE PROGRAM TITLE)
  set(PAGE_FILE ${FILE})
  set(PAGE_PROGRAM ${PROGRAM})
  set(PAGE_TITLE ${TITLE})
  set(PAGE_KEYBOARD numeric)
  configure_file(${_web}/page.html.in ${_site}/${FILE} @ONLY)
  configure_file(${_web}/app.webmanifest.in ${_site}/${PROGRAM}.webmanifest @ONLY)
endfunction()
_afx_page(index.html pimo "九九 音声ドリル")
_afx_page(pimox.html pimox "九九 練習問題")

# The site's tools run under Debian's Python, which has Debian's Python packages.
find_program(AFX_SITE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(_site_files ${_site}/index.html ${_site}/pimox.html ${_site}/pimo.webmanifest ${_site}/pimox.webmanifest)
foreach(f afx-site.js afx-web.css)
  add_custom_command(OUTPUT ${_site}/${f} COMMAND ${CMAKE_COMMAND} -E copy ${_web}/${f} ${_site}/${f}
                     DEPENDS ${_web}/${f} VERBATIM)
  list(APPEND _site_files ${_site}/${f})
endforeach()
# The page's script gets the numbers it exchanges with the backend from their one
# definition.
add_custom_command(OUTPUT ${_site}/afx-web.js
                   COMMAND ${AFX_SITE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_protocol.py
                           ${CMAKE_SOURCE_DIR}/platform/web/PageProtocol.h ${_web}/afx-web.js ${_site}/afx-web.js
                   DEPENDS ${_web}/afx-web.js ${CMAKE_SOURCE_DIR}/platform/web/PageProtocol.h
                           ${CMAKE_SOURCE_DIR}/tools/web_protocol.py VERBATIM)
list(APPEND _site_files ${_site}/afx-web.js)
# The page reads a program's .res file by ranges, the directory of its entries first.
foreach(program pimo pimox)
  get_target_property(_res ${program} AFX_RESOURCE_FILE)
  add_custom_command(
    OUTPUT ${_site}/${program}.js ${_site}/${program}.wasm ${_site}/${program}.res ${_site}/${program}.res.idx
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${_site}/${program}.js
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${program}>/${program}.wasm ${_site}/${program}.wasm
    COMMAND ${CMAKE_COMMAND} -E copy ${_res} ${_site}/${program}.res
    COMMAND ${AFX_SITE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_res_index.py ${_res} ${_site}/${program}.res.idx
    DEPENDS ${program} ${_res} ${CMAKE_SOURCE_DIR}/tools/web_res_index.py VERBATIM)
  list(APPEND _site_files ${_site}/${program}.js ${_site}/${program}.wasm ${_site}/${program}.res
       ${_site}/${program}.res.idx)
endforeach()
# The programs' icons, for the browsers' tabs.
foreach(icon voice_drill/res/pimo.ico practice_sheet/res/pimox.ico)
  get_filename_component(_name ${icon} NAME)
  add_custom_command(OUTPUT ${_site}/${_name} COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${icon} ${_site}/${_name}
                     DEPENDS ${CMAKE_SOURCE_DIR}/${icon} VERBATIM)
  list(APPEND _site_files ${_site}/${_name})
endforeach()
# The dialogs' fonts as web fonts: the IPA fonts cut down to what the pages can show
# (the resource scripts' texts and the programs' own), with their licence.
file(GLOB _font_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/voice_drill/*.cpp ${CMAKE_SOURCE_DIR}/practice_sheet/*.cpp)
list(APPEND _font_sources ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.rc)
set(_fonts ${_site}/afx-fonts.css ${_site}/fonts/pimo-mincho.woff2 ${_site}/fonts/pimo-pgothic.woff2
           ${_site}/fonts/IPA_Font_License_Agreement_v1.0.txt ${_site}/fonts/README.txt)
add_custom_command(OUTPUT ${_fonts}
  COMMAND ${AFX_SITE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_fonts.py ${_site}/fonts ${_site}/afx-fonts.css ${_font_sources}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_fonts.py ${_font_sources}
  COMMENT "Web fonts" VERBATIM)
list(APPEND _site_files ${_fonts})
# The manifests' icons: the same artwork at 192 and 512 pixels, plain and maskable.
set(_app_icons)
foreach(name icon-192 icon-512 icon-maskable-192 icon-maskable-512)
  list(APPEND _app_icons ${_site}/${name}.png)
endforeach()
add_custom_command(OUTPUT ${_app_icons}
  COMMAND ${AFX_SITE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_icons.py ${_site}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_icons.py ${CMAKE_SOURCE_DIR}/tools/make_icon.py
          ${CMAKE_SOURCE_DIR}/packaging/theme_icon.py
  COMMENT "App icons" VERBATIM)
list(APPEND _site_files ${_app_icons})
# The service worker last: it lists every other file of the site with its hash.
add_custom_command(OUTPUT ${_site}/service-worker.js
  COMMAND ${AFX_SITE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_site_worker.py ${_web}/service-worker.js.in ${_site} ${SITE_NAME}
  DEPENDS ${_site_files} ${_web}/service-worker.js.in ${CMAKE_SOURCE_DIR}/tools/web_site_worker.py VERBATIM)
add_custom_target(site ALL DEPENDS ${_site_files} ${_site}/service-worker.js)
