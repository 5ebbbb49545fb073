list(APPEND VELBO_STATE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/char_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/format_big_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lenient_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/module_state.cpp
)
