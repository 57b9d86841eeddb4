# The Debian package as Debian's own checker sees it (lintian, pedantic tags included).
add_test(NAME e2e_pimo_lintian COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/lintian.sh ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_pimo_lintian PROPERTIES TIMEOUT 300)
