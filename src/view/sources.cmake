list(APPEND VELBO_VIEW_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/frm_smap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/init_map_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrolling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_drawing.cpp
)
