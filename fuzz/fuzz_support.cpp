#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {
// The folder, removed by its destructor when the process ends normally (libFuzzer's end of a
// timed run included); a crash leaves it behind for a look.
struct Folder {
    std::string Path;
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};

std::string MakeFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path(ec);
    std::string pattern = (base / "velbo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) FuzzFailure("cannot make the temporary folder");
    return pattern;
}
}  // namespace

const std::string& FuzzFolder() {
    static const Folder folder{MakeFolder()};
    return folder.Path;
}

std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = FuzzFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) FuzzFailure("cannot write the input file");
    return path;
}

std::string ReadFuzzFile(const std::string& name) {
    std::ifstream in(FuzzFolder() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
