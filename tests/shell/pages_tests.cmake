# The high-score page, the popup, the options page and the language list:
# in-process on a headless display (shell_pages_tests) and as whole runs of
# the program through replays (shell_pages_run_tests).
add_executable(shell_pages_tests ${CMAKE_CURRENT_LIST_DIR}/test_pages.cpp)
target_link_libraries(shell_pages_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources GTest::gtest_main)
gtest_discover_tests(shell_pages_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX shell.)

add_executable(shell_pages_run_tests ${CMAKE_CURRENT_LIST_DIR}/test_pages_runs.cpp)
target_link_libraries(shell_pages_run_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources GTest::gtest_main)
target_compile_definitions(shell_pages_run_tests PRIVATE TARNHOLD_EXECUTABLE="$<TARGET_FILE:tarnhold>")
add_dependencies(shell_pages_run_tests tarnhold)
gtest_discover_tests(shell_pages_run_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX shell.)
