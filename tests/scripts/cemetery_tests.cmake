# The rows of the cemetery and the inner cemetery, against the same
# recorders as the other script tests.
add_executable(cemetery_tests recorders.cpp test_cemetery_rows.cpp)
target_link_libraries(cemetery_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(cemetery_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX cemetery.)
