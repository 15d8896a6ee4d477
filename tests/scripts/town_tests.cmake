# The rows of the town entrance and the town centre, against the same
# recorders as the other script tests.
add_executable(town_tests recorders.cpp test_town_rows.cpp)
target_link_libraries(town_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(town_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX town.)
