# The drawing half of the device layer: objects, shapes, transfers, text,
# bitmap files and pictures.
add_executable(platform_gdi_tests
  ${CMAKE_CURRENT_LIST_DIR}/test_gdi_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_gdi_shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_gdi_blit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_gdi_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_gdi_bitmaps.cpp
)
target_link_libraries(platform_gdi_tests PRIVATE tarnhold_platform GTest::gtest_main)
gtest_discover_tests(platform_gdi_tests DISCOVERY_MODE PRE_TEST)

# Timings, run by hand: not a test.
add_executable(platform_benchmarks ${CMAKE_CURRENT_LIST_DIR}/bench_gdi.cpp)
target_link_libraries(platform_benchmarks PRIVATE tarnhold_platform benchmark::benchmark)
