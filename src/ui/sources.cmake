list(APPEND VELBO_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/apply_tool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/assistant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cls_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frm_open.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/save_load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tool_menus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/town_windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/track_pointer.cpp
)
# The about box shows the program's version.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/frm_main.cpp PROPERTIES COMPILE_DEFINITIONS
  "VELBO_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};VELBO_VERSION_MINOR=${PROJECT_VERSION_MINOR};VELBO_VERSION_PATCH=${PROJECT_VERSION_PATCH}")
