# The sound library: speaker and sound objects, module player, WAVE samples.
target_sources(tarnhold_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modplayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wave.cpp
)
