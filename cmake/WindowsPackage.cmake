# The Windows package: a ZIP with pimo.exe and pimox.exe side by side (the drill starts
# the sheet from its own folder), the read-me, the programs' licence (LICENSE.txt) and
# the credit that the recordings inside pimo.exe carry wherever they are passed on
# (CREDITS.txt). The read-me says where the source is (PIMO_HOMEPAGE,
# cmake/PublisherSettings.cmake).
#
#   cmake --build build-win64 --target package
include_guard(GLOBAL)
include(${CMAKE_SOURCE_DIR}/cmake/PublisherSettings.cmake)

if(PIMO_HOMEPAGE STREQUAL "")
  set(PIMO_SOURCE_NOTE_EN "The source code of both programs (version ${PROJECT_VERSION}) comes from whoever
gave you this ZIP: under the GPL they must give it to you as well.")
  set(PIMO_SOURCE_NOTE_JA "二つのプログラムのソースコード (${PROJECT_VERSION} 版) は、この ZIP をくれた人から
受け取れます。GPL により、その人はソースコードも渡さなければなりません。")
else()
  set(PIMO_SOURCE_NOTE_EN "The source code of both programs (version ${PROJECT_VERSION}): ${PIMO_HOMEPAGE}")
  set(PIMO_SOURCE_NOTE_JA "二つのプログラムのソースコード (${PROJECT_VERSION} 版): ${PIMO_HOMEPAGE}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${CMAKE_BINARY_DIR}/packaging/README.txt @ONLY)

install(TARGETS pimo pimox RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt ${CMAKE_SOURCE_DIR}/packaging/windows/CREDITS.txt DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME pimo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME pimo-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
