# The rows of inside the mansion, the library, inside the temple and the
# temple front, against the same recorders as the other script tests.
add_executable(mansion_tests recorders.cpp test_mansion_rows.cpp)
target_link_libraries(mansion_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(mansion_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX mansion.)
