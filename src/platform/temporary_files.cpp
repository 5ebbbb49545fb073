// The temporary files a write goes through: their names, their creation, and the clean-up of
// those a killed write left behind.
//
// Every temporary name is ".velbo-" and eight letters or digits: short enough beside any name
// the file system takes, hidden, and of a form no player's file has by chance. A write holds a
// lock on its temporary file from its creation until it is renamed or gone, so the clean-up can
// tell a live write from an abandoned one.
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>

#include "platform/file_write_parts.h"

namespace {

constexpr std::string_view TemporaryPrefix = ".velbo-";
constexpr size_t TemporarySuffixLength = 8;

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string TemporaryName() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[TemporarySuffixLength] = {};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        static uint64_t counter = 0;
        uint64_t mix = static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(std::time(nullptr)) ^
                       (++counter << 32);
        for (unsigned char& r : random) {
            r = static_cast<unsigned char>(mix >> 56);
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
        }
    }
    std::string temp(TemporaryPrefix);
    for (unsigned char r : random) temp.push_back(letters[r % (sizeof letters - 1)]);
    return temp;
}

bool IsTemporaryName(std::string_view entry) {
    if (entry.size() != TemporaryPrefix.size() + TemporarySuffixLength || entry.substr(0, TemporaryPrefix.size()) != TemporaryPrefix)
        return false;
    for (char c : entry.substr(TemporaryPrefix.size()))
        if (!IsAsciiAlnum(c)) return false;
    return true;
}

// The entry opened without following a link or waiting on anything, for its lock only.
int OpenForLock(int folder, const char* entry) {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::openat(folder, entry, O_RDONLY | flags);
    // A temporary that already carries the target's mode may be write-only for its owner.
    if (fd < 0 && errno == EACCES) fd = ::openat(folder, entry, O_WRONLY | flags);
    return fd;
}

}  // namespace

int CreateUnnamedTemporary(int folder, mode_t mode) {
    if (WriteHooks().NamedTemporaryOnly) return -1;
    int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool NameTemporary(int fd, int folder, std::string& temp) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName();
        if (::linkat(AT_FDCWD, self.c_str(), folder, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST) continue;
        // Without /proc, the form that needs the privilege to do it.
        if (::linkat(fd, "", folder, temp.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

int CreateNamedTemporary(int folder, mode_t mode, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName();
        int fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        // Another write's clean-up took it before it was locked: try another name.
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Only what is certainly the program's own goes: the temporary form of name, a regular file of
// this user, and no write holding its lock.
void RemoveAbandonedTemporaries(int folder) {
    int scan = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan < 0) return;
    DIR* entries = ::fdopendir(scan);
    if (!entries) {
        ::close(scan);
        return;
    }
    std::vector<std::string> found;
    while (const dirent* e = ::readdir(entries))
        if (IsTemporaryName(e->d_name)) found.emplace_back(e->d_name);
    ::closedir(entries);

    uid_t me = ::geteuid();
    for (const std::string& entry : found) {
        struct stat named {};
        if (::fstatat(folder, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
            named.st_uid != me)
            continue;
        Descriptor fd(OpenForLock(folder, entry.c_str()));
        struct stat held {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &held) != 0 || !SameFile(named, held)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        // Still the same file under that name: not renamed into place meanwhile and replaced.
        if (::fstatat(folder, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, held))
            ::unlinkat(folder, entry.c_str(), 0);
    }
}
