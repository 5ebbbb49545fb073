# Helpers shared by every target of the project.

# Our own compile settings: the warnings and the src/ include root.
function(velbo_target target)
  target_compile_options(${target} PRIVATE ${VELBO_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A library of our own, one per folder of src/: its sources, our compile settings, and the
# libraries below it that it links.
#   velbo_library(velbo_rules SOURCES ${VELBO_RULES_SOURCES} LINKS velbo_state)
function(velbo_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  velbo_target(${name})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
endfunction()

# A GoogleTest executable of our own, registered test by test with ctest.
#   velbo_test(NAME test_state SOURCES a.cpp b.cpp LIBS velbo_state [WINDOWS] [QT] [OWN_MAIN])
# WINDOWS marks tests of the game with its windows: they link the whole game and the scripted
# toolkit, and every test runs with the windows connected as the program connects them.
# QT marks tests that run the real Qt backend: they get the offscreen platform.
# OWN_MAIN marks executables that bring their own main() (a Qt application around the tests).
function(velbo_test)
  cmake_parse_arguments(T "WINDOWS;QT;OWN_MAIN" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_WINDOWS)
    list(APPEND T_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/connected_windows.cpp)
    list(APPEND T_LIBS velbo_game velbo_testsupport_forms)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  velbo_target(${T_NAME})
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} velbo_testsupport GTest::gtest GTest::gmock)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set(props ENVIRONMENT "VELBO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(T_QT)
    set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VELBO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${props}
    DISCOVERY_TIMEOUT 60)
endfunction()
