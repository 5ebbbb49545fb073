# Turns binary files into a C++ source holding them as byte arrays, at build time.
#   velbo_embed(OUTPUT file.cpp FILES a.bmp b.bmp)
# The generated source defines `const EmbeddedFile* FindEmbeddedFile(std::string_view name)`
# through the table declared in src/platform/embedded.h.
function(velbo_embed)
  cmake_parse_arguments(E "" "OUTPUT" "FILES" ${ARGN})
  add_custom_command(
    OUTPUT ${E_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${E_OUTPUT} "-DFILES=${E_FILES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    DEPENDS ${E_FILES} ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    COMMENT "Embedding built-in pictures"
    VERBATIM)
endfunction()
