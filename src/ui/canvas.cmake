add_library(ruvaru2_canvas STATIC
  ${CMAKE_CURRENT_LIST_DIR}/kept_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glyph_cache.cpp)
target_link_libraries(ruvaru2_canvas PUBLIC ruvaru2_core Qt6::Gui PRIVATE ruvaru2_flags)
