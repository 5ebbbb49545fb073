list(APPEND VELBO_GAME_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/assistant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/town_events.cpp
)
