# The rows of the town end, the mine entrance and the mine cave, against the
# same recorders as the other script tests.
add_executable(mine_tests recorders.cpp test_mine_rows.cpp)
target_link_libraries(mine_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(mine_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX mine.)
