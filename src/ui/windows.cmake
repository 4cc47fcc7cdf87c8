# The desktop program's windows: views of the program's controls on Qt Widgets.
add_library(ruvaru2_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/form1.ui
  ${CMAKE_CURRENT_LIST_DIR}/form1_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_toolkit.cpp)
target_link_libraries(ruvaru2_ui PUBLIC ruvaru2_shell ruvaru2_canvas Qt6::Widgets PRIVATE ruvaru2_flags)
