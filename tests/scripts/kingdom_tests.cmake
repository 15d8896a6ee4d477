# The rows of the kingdom map, the gate bridge and the worksite, against
# the same recorders as the other script tests.
add_executable(kingdom_tests recorders.cpp test_kingdom_rows.cpp)
target_link_libraries(kingdom_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(kingdom_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX kingdom.)
