# End-to-end tests of both programs on today's desktops: screen sizes and scale factors
# (each size in its own X server), the window manager's view of the frames, keyboard and
# menus, and the main paths on a Wayland compositor.
set(_screens_e2e ${CMAKE_CURRENT_LIST_DIR})
# A screenshot of every case is kept here.
set(_screens_shots ${CMAKE_BINARY_DIR}/desktop-shots)
file(MAKE_DIRECTORY ${_screens_shots})

# e2e_screen_<size>: both programs at each scale factor on a screen of that size.
function(_afx_screen_case size scales)
  add_test(NAME e2e_screen_${size}
           COMMAND /usr/bin/python3 ${_screens_e2e}/desktop_fit.py
                   $<TARGET_FILE:pimo> $<TARGET_FILE:pimox> "${scales}" ${_screens_shots})
  set_tests_properties(e2e_screen_${size} PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
                       ENVIRONMENT "AFX_X_SCREEN=${size}x24;QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")
endfunction()
_afx_screen_case(800x600 "1 1.5 2")
_afx_screen_case(1024x768 "1 1.5 2")
_afx_screen_case(1366x768 "1 1.25 1.5 2")
_afx_screen_case(1920x1080 "1 1.5 2")
_afx_screen_case(1280x1024 "1")

add_test(NAME e2e_desktop_frames
         COMMAND /usr/bin/python3 ${_screens_e2e}/desktop_frames.py $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>)
set_tests_properties(e2e_desktop_frames PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
                     ENVIRONMENT "QT_QPA_PLATFORM=xcb;PYTHONDONTWRITEBYTECODE=1")

add_test(NAME e2e_wayland_main
         COMMAND /usr/bin/python3 ${_screens_e2e}/wayland_main.py $<TARGET_FILE:pimo> $<TARGET_FILE:pimox>)
set_tests_properties(e2e_wayland_main PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
