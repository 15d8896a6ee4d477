# The location rules, the item rules, the picture taps and the game-page input,
# in-process and through whole runs of the program.
set(engine_rules_dir ${CMAKE_CURRENT_LIST_DIR})
add_executable(engine_rules_tests
  ${engine_rules_dir}/test_location_rules.cpp
  ${engine_rules_dir}/test_item_rules.cpp
  ${engine_rules_dir}/test_scene_actions.cpp
  ${engine_rules_dir}/test_game_input.cpp
  ${engine_rules_dir}/test_game_runs.cpp)
target_link_libraries(engine_rules_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources GTest::gtest_main)
target_compile_definitions(engine_rules_tests PRIVATE TARNHOLD_EXECUTABLE="$<TARGET_FILE:tarnhold>")
add_dependencies(engine_rules_tests tarnhold)
gtest_discover_tests(engine_rules_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX engine_rules.)
