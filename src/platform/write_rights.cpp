// This user's rights on a chosen file and its folder.
#include "platform/write_rights.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ChoiceRights RightsOfChoice(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // A file is made in the folder and a replacement renamed over the old one: both need
    // writing and searching the folder.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return ChoiceRights::FolderReadOnly;
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return ChoiceRights::Writable;  // a new file
    // A file without any write bit is read-only for everyone, root included, as the save has it.
    if ((facts.st_mode & 0222) == 0 || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return ChoiceRights::FileReadOnly;
    return ChoiceRights::Writable;
}
