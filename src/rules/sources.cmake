list(APPEND VELBO_RULES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/demolition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/growth_pairs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/house_growth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/land_tools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/public_buildings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/roads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shop_growth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/special_buildings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terrain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/town_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/town_totals.cpp
)
