# The rows of the witch's house, the pond dock and the woods, against the
# same recorders as the other script tests.
add_executable(woods_tests recorders.cpp test_woods_rows.cpp)
target_link_libraries(woods_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(woods_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX woods.)
