# The game page: timer and queue, painter, screen entry, screen pictures.
add_executable(engine_tests
  ${CMAKE_CURRENT_LIST_DIR}/test_game_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_game_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_screen_pictures.cpp)
target_link_libraries(engine_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources GTest::gtest_main)
gtest_discover_tests(engine_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX engine.)

add_executable(engine_benchmarks ${CMAKE_CURRENT_LIST_DIR}/bench_engine.cpp)
target_link_libraries(engine_benchmarks PRIVATE tarnhold_game tarnhold_platform tarnhold_resources benchmark::benchmark)

# The same through whole headless runs of the program.
add_executable(engine_replay_tests ${CMAKE_CURRENT_LIST_DIR}/test_page_replays.cpp)
target_compile_definitions(engine_replay_tests PRIVATE TARNHOLD_EXE="$<TARGET_FILE:tarnhold>")
target_link_libraries(engine_replay_tests PRIVATE PNG::PNG GTest::gtest_main)
add_dependencies(engine_replay_tests tarnhold)
gtest_discover_tests(engine_replay_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX engine.)
