# The rows of the wizard's house, the palace garden and the tool shed,
# against the same recorders as the other script tests.
add_executable(wizard_tests recorders.cpp test_wizard_rows.cpp)
target_link_libraries(wizard_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources PNG::PNG
                      GTest::gtest_main)
gtest_discover_tests(wizard_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX wizard.)
