# Installation as desktop applications, and the Debian package.
#
# The programs live side by side in lib/pimo/ (the drill starts the pimox beside its
# own executable); bin/ holds links to them. Menu entries, hicolor icons made from the
# programs' own .ico at build time (16 to 48 pixels) and drawn larger (64 to 256), AppStream metadata, and the fontconfig aliases of
# the dialogs' Japanese faces go where the desktop looks for them.
include(GNUInstallDirs)

include(${CMAKE_SOURCE_DIR}/cmake/PublisherSettings.cmake)

set(_pkg ${CMAKE_SOURCE_DIR}/packaging)
set(_stage ${CMAKE_BINARY_DIR}/packaging)
set(_libexec lib/pimo)
set(_programs pimo pimox)
set(_icon_pimo ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.ico)
set(_icon_pimox ${CMAKE_SOURCE_DIR}/practice_sheet/res/pimox.ico)

foreach(prog IN LISTS _programs)
  install(TARGETS ${prog} RUNTIME DESTINATION ${_libexec})
  # A stripped program (the package's) also loses the compiler's .comment section, as
  # Debian's own packaging strips it (lintian: binary-has-unneeded-section).
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_libexec}/${prog}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  # bin/<prog> -> ../lib/pimo/<prog>
  file(MAKE_DIRECTORY ${_stage}/bin)
  file(CREATE_LINK ../${_libexec}/${prog} ${_stage}/bin/${prog} SYMBOLIC)
  install(FILES ${_stage}/bin/${prog} DESTINATION ${CMAKE_INSTALL_BINDIR})

  install(FILES ${_pkg}/${prog}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The publisher's addresses where they are set; without them the elements are left
  # out rather than filled with addresses that lead nowhere.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pkg}/${prog}.metainfo.xml.in)
  file(READ ${_pkg}/${prog}.metainfo.xml.in _meta)
  if(PIMO_HOMEPAGE STREQUAL "")
    string(REGEX REPLACE "\n *<url type=\"homepage\">[^\n]*" "" _meta "${_meta}")
  endif()
  if(PIMO_SCREENSHOT_BASE_URL STREQUAL "")
    string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" _meta "${_meta}")
  endif()
  string(CONFIGURE "${_meta}" _meta @ONLY)
  file(CONFIGURE OUTPUT ${_stage}/${PIMO_APPSTREAM_ID_BASE}.${prog}.metainfo.xml CONTENT "${_meta}" @ONLY)
  install(FILES ${_stage}/${PIMO_APPSTREAM_ID_BASE}.${prog}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()

# The icon theme's PNGs, cut from the .ico files (16 to 48 pixels) and, for scaled
# screens, the same artwork drawn larger (64 to 256, once for both programs: they share
# their icon), with Python scripts (Python is found by the top-level CMakeLists.txt).
set(_icon_pngs)
set(_large_icon_sizes 64 128 256)
foreach(size IN LISTS _large_icon_sizes)
  set(_png ${_stage}/icons/large/${size}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}/icons/large
    COMMAND Python3::Interpreter ${_pkg}/theme_icon.py ${size} ${_png}
    DEPENDS ${_pkg}/theme_icon.py ${CMAKE_SOURCE_DIR}/tools/make_icon.py
    COMMENT "Icon ${size}x${size}" VERBATIM)
  list(APPEND _icon_pngs ${_png})
endforeach()
foreach(prog IN LISTS _programs)
  foreach(size 16 32 48)
    set(_png ${_stage}/icons/${size}x${size}/${prog}.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}/icons/${size}x${size}
      COMMAND Python3::Interpreter ${_pkg}/ico_to_png.py ${_icon_${prog}} ${size} ${_png}
      DEPENDS ${_pkg}/ico_to_png.py ${_icon_${prog}}
      COMMENT "Icon ${prog} ${size}x${size}" VERBATIM)
    list(APPEND _icon_pngs ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  foreach(size IN LISTS _large_icon_sizes)
    install(FILES ${_stage}/icons/large/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${prog}.png)
  endforeach()
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${_icon_pngs})

# The font aliases, for other programs that ask for the dialogs' faces: the programs
# themselves substitute the IPA fonts for those names and need no such file. The file
# goes to share/fontconfig/conf.avail; for a /usr installation (the Debian package) it
# is enabled by a link in /etc/fonts/conf.d, the folder fontconfig reads. Under another
# prefix no link is made: fontconfig reads no conf.d below that prefix.
install(FILES ${_pkg}/fonts/65-pimo-ms-fonts.conf DESTINATION ${CMAKE_INSTALL_DATADIR}/fontconfig/conf.avail)
install(CODE [[
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(_link "$ENV{DESTDIR}/etc/fonts/conf.d/65-pimo-ms-fonts.conf")
    message(STATUS "Installing: ${_link}")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}/etc/fonts/conf.d")
    file(CREATE_LINK "/usr/share/fontconfig/conf.avail/65-pimo-ms-fonts.conf" "${_link}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_link}")
  endif()
]])

# Manual pages and the changelog, compressed as Debian's policy asks (gzip -9n: no name
# or time stamp inside, so the same sources give the same files).
find_program(PIMO_GZIP gzip REQUIRED)
execute_process(COMMAND date -u -R -d "${PIMO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE PIMO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${_pkg}/changelog.in ${_stage}/changelog @ONLY)
set(_docs_gz)
foreach(page pimo.1 pimox.1)
  add_custom_command(OUTPUT ${_stage}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}/man
    COMMAND ${PIMO_GZIP} -9nc ${_pkg}/man/${page} > ${_stage}/man/${page}.gz
    DEPENDS ${_pkg}/man/${page} COMMENT "Manual page ${page}")
  list(APPEND _docs_gz ${_stage}/man/${page}.gz)
  install(FILES ${_stage}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${_stage}/changelog.gz
  COMMAND ${PIMO_GZIP} -9nc ${_stage}/changelog > ${_stage}/changelog.gz
  DEPENDS ${_stage}/changelog COMMENT "Changelog")
list(APPEND _docs_gz ${_stage}/changelog.gz)
install(FILES ${_stage}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pimo)
add_custom_target(package_docs ALL DEPENDS ${_docs_gz})

# What is installed, and only that: `cmake --build build --target installable` builds
# the programs and their files without the tests and benchmarks, and installing or
# packaging (cpack) does not build everything first.
add_custom_target(installable DEPENDS ${_programs} package_docs desktop_icons)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Licence: the programs are GPL-3.0-or-later (LICENSE); the recordings inside pimo are
# speech of a CC BY 3.0 voice, whose credit goes with them. Debian reads both from the
# machine-readable copyright file in the package's doc folder.
file(WRITE ${_stage}/copyright [=[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: pimo
Comment: pimo, the voice drill, and pimox, the practice sheet.

Files: *
Copyright: pimo maintainers
License: GPL-3+
 This program is free software: you can redistribute it and/or modify it under
 the terms of the GNU General Public License as published by the Free Software
 Foundation, either version 3 of the License, or (at your option) any later
 version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
 FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in "/usr/share/common-licenses/GPL-3".

Files: voice_drill/res/sounds/*
Copyright: 2003-2012 Nagoya Institute of Technology, Department of Computer Science
           2003-2008 Tokyo Institute of Technology, Interdisciplinary Graduate School of Science and Engineering
License: CC-BY-3.0
 The 174 voice recordings carried inside /usr/lib/pimo/pimo are speech
 synthesised by Open JTalk with the HTS voice nitech-jp-atr503-m001, which is
 licensed under the Creative Commons Attribution 3.0 licence; the recordings
 are distributed under the same licence, with the credit above.
 See https://creativecommons.org/licenses/by/3.0/ for its terms.
]=])
install(FILES ${_stage}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pimo)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

# Debian package "pimo": run-time libraries and the fonts only.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${PIMO_MAINTAINER}")
if(NOT PIMO_HOMEPAGE STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PIMO_HOMEPAGE}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese multiplication table drill and practice sheet for children")
# Wrapped for the package managers' 80 columns; CPack indents each line by one space.
set(CPACK_PACKAGE_DESCRIPTION [=[
pimo, the voice drill, drills one table of the 九九 at a time with on-screen
digit buttons and spoken problems and answers; pimox, the practice sheet,
shows the 72 problems of the tables 2 to 9 and marks each answer as it is
typed.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps when it is there (with their versions); the
# fonts and fontconfig are no linked libraries, so they are always named, and so are
# the sound libraries, which the programs open at their first sound (platform/audio).
set(_fonts "fonts-ipafont-mincho, fonts-ipafont-gothic, fontconfig")
set(_sound "libpulse0, libasound2")
find_program(PIMO_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(PIMO_FILE_TOOL file)  # CPack finds the programs among the files with it
if(PIMO_DPKG_SHLIBDEPS AND PIMO_FILE_TOOL)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_sound}, ${_fonts}")
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, ${_sound}, ${_fonts}")
endif()
# Qt's Wayland platform, for a native window in a Wayland session (without it Qt goes
# through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
include(CPack)
