# The text box, the control panel and the questions on a headless display.
set(engine_ui_dir ${CMAKE_CURRENT_LIST_DIR}/../engine_ui)
add_executable(engine_ui_tests
  ${engine_ui_dir}/test_text_box.cpp
  ${engine_ui_dir}/test_panel.cpp
  ${engine_ui_dir}/test_choices.cpp
  ${engine_ui_dir}/test_answers_by_input.cpp)
target_link_libraries(engine_ui_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources GTest::gtest_main)
gtest_discover_tests(engine_ui_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX engine_ui.)
# The painter's full-screen invalidation is recorded instead of performed.
target_link_options(engine_ui_tests PRIVATE -Wl,--wrap=_Z21InvalidateWholeScreenj)
