# Drawing: device contexts, shapes, block transfers, text, bitmaps, pictures.
target_sources(tarnhold_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/gdi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png.cpp
)
