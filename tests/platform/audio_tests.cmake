add_executable(platform_audio_tests
  ${CMAKE_CURRENT_LIST_DIR}/test_audio_formats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_audio_speaker.cpp
)
target_link_libraries(platform_audio_tests PRIVATE tarnhold_platform GTest::gtest_main)
gtest_discover_tests(platform_audio_tests DISCOVERY_MODE PRE_TEST)
