// Files built into the executable (the built-in pictures), found by file name.
#pragma once

#include <cstddef>
#include <string_view>

struct EmbeddedFile {
    const char* Name;
    const unsigned char* Data;
    size_t Size;
};

// nullptr when no file of that name was built in.
const EmbeddedFile* FindEmbeddedFile(std::string_view name);
