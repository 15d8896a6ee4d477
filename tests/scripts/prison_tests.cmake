# The rows of the prison cell, the tunnel and the castle map, against the
# same recorders as the other script tests.
add_executable(prison_tests recorders.cpp test_prison_rows.cpp)
target_link_libraries(prison_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(prison_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX prison.)
