/*
 * Makes a uniquely named folder under the system's temporary directory on construction and deletes
 * it recursively on destruction, with whole-file byte reads and writes in between.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velbo-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? std::string(made) : std::string();
}

TempFolder::~TempFolder() {
    // Failures land in this code instead of throwing, since an exception leaving a destructor
    // would end the whole test program.
    std::error_code ec;
    if (!path_.empty()) {
        // A test may have left a read-only folder behind.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
    std::string p = File(name);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    return p;
}

std::string TempFolder::Read(const std::string& name) const {
    std::string bytes;
    ReadFileBytes(File(name), bytes);
    return bytes;
}
