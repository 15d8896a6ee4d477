# The rows of the torture hall, the guards' room, the upper room and the
# castle exit, against the same recorders as the other script tests.
add_executable(castle_tests recorders.cpp test_castle_rows.cpp)
target_link_libraries(castle_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(castle_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX castle.)
