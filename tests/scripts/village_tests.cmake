# The rows of the quarry, the village inn and the outside of the mansion,
# against the same recorders as the other script tests.
add_executable(village_tests recorders.cpp test_village_rows.cpp)
target_link_libraries(village_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(village_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX village.)
