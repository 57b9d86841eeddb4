# The dialogs on a desktop: placement on the screen, arrow keys, right-clicks and icons,
# on the voice drill's real dialog.
afx_add_qtest(tst_desktop SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktop.cpp
              LIBS pimo_objects RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
# The layer's decoder of palette icon images, against Qt's reader on the drill's icon.
afx_add_qtest(tst_iconbitmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_iconbitmap.cpp
              RC ${CMAKE_SOURCE_DIR}/voice_drill/res/pimo.rc)
