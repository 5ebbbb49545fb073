// The pieces WriteFileAtomic is built from, shared by the files of platform/ that implement it
// (files.cpp, file_write.cpp, file_attributes.cpp, temporary_files.cpp). Not for the game.
#pragma once

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/files.h"

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.fd_, -1));
        return *this;
    }
    int Get() const { return fd_; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now and tells whether the close went well.
    bool Close() {
        int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool SameFile(const struct stat& a, const struct stat& b);

// The test hooks of WriteFileAtomic, and telling them a step was reached.
const AtomicWriteTestHooks& WriteHooks();
void Reached(AtomicWriteStep step);

// --- Attributes (file_attributes.cpp) ---

// Everything about an existing file that decides who may do what with it, besides its content:
// owner, group, mode, and every extended attribute this user can see (the access ACL among them,
// as "system.posix_acl_access").
struct FileRights {
    uid_t Owner = 0;
    gid_t Group = 0;
    mode_t Mode = 0;  // the permission bits with set-user, set-group and sticky (07777)
    std::vector<std::pair<std::string, std::string>> Attributes;  // sorted by name
    // False when an attribute was listed but its value could not be read (no read right on a
    // user attribute, say): such a file cannot be reproduced.
    bool Complete = true;
};

// The rights of the open file `fd`; false when they cannot be looked at.
bool ReadRights(int fd, FileRights& rights);
// Gives the open file `fd` the rights `wanted` as far as the file system and this user allow,
// then tells whether it now has exactly those rights.
bool CopyRights(int fd, const FileRights& wanted);

// --- Temporary files (temporary_files.cpp) ---

// A locked temporary file with no name in the folder, or -1 where the file system has none.
// `mode` is the creation mode (the umask and a default ACL of the folder apply to it).
int CreateUnnamedTemporary(int folder, mode_t mode);
// Gives the unnamed temporary file a temporary name in the folder.
bool NameTemporary(int fd, int folder, std::string& temp);
// A new, exclusively created and locked temporary file in the folder, never one that someone
// placed there beforehand; -1 (errno set) when none can be made.
int CreateNamedTemporary(int folder, mode_t mode, std::string& temp);
// Removes the temporary files that killed writes of this user left in the folder.
void RemoveAbandonedTemporaries(int folder);
