add_executable(platform_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/test_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_resources_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_utf8.cpp
)
target_link_libraries(platform_window_tests PRIVATE tarnhold_platform GTest::gtest_main)
gtest_discover_tests(platform_window_tests DISCOVERY_MODE PRE_TEST)

# Timings, run by hand: not a test.
add_executable(platform_window_benchmarks ${CMAKE_CURRENT_LIST_DIR}/bench_window.cpp)
target_link_libraries(platform_window_benchmarks PRIVATE tarnhold_platform benchmark::benchmark)
