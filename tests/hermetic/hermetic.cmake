# Every test sees the same machine, whatever else a desktop has: the fonts the programs
# install (the IPA fonts, and DejaVu, which fontconfig itself brings), not the desktop's
# colour emoji font, Noto CJK or a user's own fonts; and none of the desktop's sessions
# (its display, bus, sound server, input method, accessibility and scaling settings),
# which the end-to-end tests start privately where they need them. A test where another
# font is the point names its own configuration.
#
# afx_fontconfig(<file> <font folder>...): a configuration with only those folders.
function(afx_fontconfig FILE)
  set(AFX_FONT_DIRS "")
  foreach(dir IN LISTS ARGN)
    string(APPEND AFX_FONT_DIRS "  <dir>${dir}</dir>\n")
  endforeach()
  set(AFX_FONT_CACHE ${CMAKE_BINARY_DIR}/fonts/cache)
  configure_file(${CMAKE_SOURCE_DIR}/tests/hermetic/fonts.conf.in ${FILE} @ONLY)
endfunction()

set(afx_program_fonts /usr/share/fonts/opentype/ipafont-mincho /usr/share/fonts/opentype/ipafont-gothic
    /usr/share/fonts/truetype/dejavu)
set(AFX_TEST_FONTCONFIG ${CMAKE_BINARY_DIR}/fonts/fonts.conf)
afx_fontconfig(${AFX_TEST_FONTCONFIG} ${afx_program_fonts})

# What a desktop session puts into the environment of the programs started in it.
set(afx_desktop_variables
    DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    PULSE_SERVER PULSE_COOKIE PIPEWIRE_REMOTE
    QT_IM_MODULE QT_IM_MODULES XMODIFIERS GTK_IM_MODULE SDL_IM_MODULE
    QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON GTK_MODULES NO_AT_BRIDGE
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_SCALE_FACTOR_ROUNDING_POLICY GDK_SCALE GDK_DPI_SCALE)
# afx_private_environment(<test> <fontconfig file>): the test's environment without the
# desktop's variables (but those the test sets itself) and with those fonts.
function(afx_private_environment TEST FONTS)
  get_test_property(${TEST} ENVIRONMENT own)
  set(changes FONTCONFIG_FILE=set:${FONTS})
  foreach(var IN LISTS afx_desktop_variables)
    if(NOT "${own}" MATCHES "(^|;)${var}=")
      list(APPEND changes ${var}=unset:)
    endif()
  endforeach()
  set_property(TEST ${TEST} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${changes})
endfunction()
get_property(afx_all_tests DIRECTORY PROPERTY TESTS)
foreach(t IN LISTS afx_all_tests)
  afx_private_environment(${t} ${AFX_TEST_FONTCONFIG})
endforeach()

# Debian's colour emoji font, with which Qt decodes a bitmap per glyph to measure it: a
# paste or a commit of half a million emoji into an answer field stays within the edit
# control's limit and is laid out in bounded time (the test's own watchdog aborts it
# otherwise).
# Its folder holds other Noto fonts on a desktop: the test's folder holds only a link.
set(afx_color_emoji /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts/color-emoji)
file(CREATE_LINK ${afx_color_emoji} ${CMAKE_BINARY_DIR}/fonts/color-emoji/NotoColorEmoji.ttf SYMBOLIC)
afx_fontconfig(${CMAKE_BINARY_DIR}/fonts/color-emoji.conf ${afx_program_fonts} ${CMAKE_BINARY_DIR}/fonts/color-emoji)
add_test(NAME tst_robustness_drill_color_emoji
         COMMAND sh -c "[ -f '${afx_color_emoji}' ] || { echo 'skipped: ${afx_color_emoji} is missing (package fonts-noto-color-emoji)'; exit 77; }; exec \"$0\" \"$@\""
                 $<TARGET_FILE:tst_robustness_drill>
                 "hugeAnswersAreWrongAndRightOnesStayRight:pasted: emoji"
                 "hugeAnswersAreWrongAndRightOnesStayRight:committed: emoji")
set_tests_properties(tst_robustness_drill_color_emoji PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT
                     "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg")
afx_private_environment(tst_robustness_drill_color_emoji ${CMAKE_BINARY_DIR}/fonts/color-emoji.conf)
