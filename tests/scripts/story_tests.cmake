# The story screens, game over, the endings and the name entry against the
# recorders of the scripts' tests, with a few more stand-ins of their own
# (story_recorders.cpp): the blows on story screens, sounds, the game timer,
# the random pick, and the routines that leave the screen, all through the
# scripts' host record. The name entry is a page of the shell and calls the
# timer and the invalidations itself: those three routines are still linked to
# their stand-ins.
set(name_entry_recorded_routines
  _Z10StartTimerjmj
  _Z21InvalidateWholeWindowj
  _Z14InvalidateAreajiiii
)
add_executable(story_tests
  ${CMAKE_CURRENT_LIST_DIR}/recorders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/story_recorders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_story_screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_endings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_name_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_story_slots.cpp)
target_link_libraries(story_tests PRIVATE tarnhold_game tarnhold_platform tarnhold_resources tarnhold_text_checker
                      PNG::PNG GTest::gtest_main)
target_compile_definitions(story_tests PRIVATE TEXTS_ROLES="${TARNHOLD_TEXT_ROLES}")
foreach(routine ${name_entry_recorded_routines})
  target_link_options(story_tests PRIVATE -Wl,--wrap=${routine})
endforeach()
gtest_discover_tests(story_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX story.)
