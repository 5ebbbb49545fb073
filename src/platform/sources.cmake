list(APPEND VELBO_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/bmp_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/codepage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawn_area.cpp
  ${CMAKE_CURRENT_LIST_DIR}/events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite_runs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text.cpp
)

# stb_image (compiled into picture_file.cpp) hands memcpy a null pointer with a length of 0 for
# an empty PNG data chunk: harmless, and not for the sanitizers to stop at.
if(VELBO_SANITIZE OR VELBO_FUZZ)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/picture_file.cpp
    PROPERTIES COMPILE_OPTIONS -fno-sanitize=nonnull-attribute)
endif()
