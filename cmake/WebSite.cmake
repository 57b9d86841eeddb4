# The static site of the web build: the drill's page (index.html) and the sheet's
# (pimox.html), each program's .js, .wasm and .res, and the pages' shared script and
# style, gathered in ${CMAKE_BINARY_DIR}/site. Any static web server can serve the
# folder as it is.
set(_web ${CMAKE_SOURCE_DIR}/platform/web/site)
set(_site ${CMAKE_BINARY_DIR}/site)

# page(<file> <program> <title>)
function(_afx_page FILE PROGRAM TITLE)
  set(PAGE_PROGRAM ${PROGRAM})
  set(PAGE_TITLE ${TITLE})
  configure_file(${_web}/page.html.in ${_site}/${FILE} @ONLY)
endfunction()
_afx_page(index.html pimo "九九 音声ドリル")
_afx_page(pimox.html pimox "九九 練習問題")

set(_site_files)
foreach(f afx-web.js afx-web.css)
  add_custom_command(OUTPUT ${_site}/${f} COMMAND ${CMAKE_COMMAND} -E copy ${_web}/${f} ${_site}/${f}
                     DEPENDS ${_web}/${f} VERBATIM)
  list(APPEND _site_files ${_site}/${f})
endforeach()
foreach(program pimo pimox)
  get_target_property(_res ${program} AFX_RESOURCE_FILE)
  add_custom_command(
    OUTPUT ${_site}/${program}.js ${_site}/${program}.wasm ${_site}/${program}.res
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${_site}/${program}.js
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${program}>/${program}.wasm ${_site}/${program}.wasm
    COMMAND ${CMAKE_COMMAND} -E copy ${_res} ${_site}/${program}.res
    DEPENDS ${program} ${_res} VERBATIM)
  list(APPEND _site_files ${_site}/${program}.js ${_site}/${program}.wasm ${_site}/${program}.res)
endforeach()
# The programs' icons, for the browsers' tabs.
foreach(icon voice_drill/res/pimo.ico practice_sheet/res/pimox.ico)
  get_filename_component(_name ${icon} NAME)
  add_custom_command(OUTPUT ${_site}/${_name} COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${icon} ${_site}/${_name}
                     DEPENDS ${CMAKE_SOURCE_DIR}/${icon} VERBATIM)
  list(APPEND _site_files ${_site}/${_name})
endforeach()
add_custom_target(site ALL DEPENDS ${_site_files})
