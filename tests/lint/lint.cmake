# Static checks of the tree's own sources: every shell script through ShellCheck
# (skipped when shellcheck is missing).
add_test(NAME lint_shellcheck COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/shellcheck.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(lint_shellcheck PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
