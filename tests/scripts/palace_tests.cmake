# The rows of outside and inside the palace, against the same recorders as
# the other script tests.
add_executable(palace_tests recorders.cpp test_palace_rows.cpp)
target_link_libraries(palace_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(palace_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX palace.)
