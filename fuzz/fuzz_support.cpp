#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

const TempFolder& FuzzFolder() {
    // Removed by its destructor when the process ends normally (libFuzzer's end of a timed run
    // included); a crash leaves it behind for a look.
    static const TempFolder folder;
    if (folder.Path().empty()) FuzzFailure("cannot make the temporary folder");
    return folder;
}

std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = FuzzFolder().Write(name, std::string(reinterpret_cast<const char*>(data), size));
    if (!FileExists(path)) FuzzFailure("cannot write the input file");
    return path;
}

void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
