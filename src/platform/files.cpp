// Whole-file reading and atomic writing, and the program's folder.
#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string& ProgramFolderOverride() {
    static std::string folder;
    return folder;
}

AtomicWriteTestHooks& Hooks() {
    static AtomicWriteTestHooks hooks;
    return hooks;
}

void Reached(AtomicWriteStep step) {
    if (Hooks().AtStep) Hooks().AtStep(step);
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now and tells whether the close went well.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// The file a write reaches: the end of the path's chain of links, split into its folder and its
// name, with its facts when it exists.
struct Target {
    std::string Folder;
    std::string Name;
    bool Exists = false;
    struct stat Facts {};
};

void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

// Follows the links at the end of the path (the kernel follows those inside it); false for a
// chain that loops or runs too long, and for a path that cannot be looked at.
bool FindTarget(std::string path, Target& target) {
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) return false;
            target.Exists = false;
            SplitPath(path, target.Folder, target.Name);
            return !target.Name.empty();
        }
        if (!S_ISLNK(st.st_mode)) {
            target.Exists = true;
            target.Facts = st;
            SplitPath(path, target.Folder, target.Name);
            return !target.Name.empty();
        }
        std::string link(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size()) return false;
        link.resize(static_cast<size_t>(n));
        if (link.front() != '/') {
            // Relative to the folder the link lies in.
            std::string folder, name;
            SplitPath(path, folder, name);
            link = (folder == "/" ? "/" : folder + "/") + link;
        }
        path = std::move(link);
    }
    return false;
}

constexpr std::string_view TemporaryMark = ".tmp";
constexpr size_t TemporarySuffixLength = 6;

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Temporary files are named after their target: "name.tmp" and six letters or digits, the names
// earlier versions of the program left behind too.
std::string TemporaryName(const std::string& name) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[TemporarySuffixLength] = {};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        static uint64_t counter = 0;
        uint64_t mix = static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(std::time(nullptr)) ^
                       (++counter << 32);
        for (unsigned char& r : random) {
            r = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
        }
    }
    std::string temp = name + std::string(TemporaryMark);
    for (unsigned char r : random) temp.push_back(letters[r % (sizeof letters - 1)]);
    return temp;
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + TemporaryMark.size() + TemporarySuffixLength) return false;
    if (entry.substr(0, name.size()) != name || entry.substr(name.size(), TemporaryMark.size()) != TemporaryMark)
        return false;
    for (char c : entry.substr(name.size() + TemporaryMark.size()))
        if (!IsAsciiAlnum(c)) return false;
    return true;
}

// Removes the temporary files of `name` that killed writes left in the folder. A write at work
// holds a lock on its temporary file until it is done, so only the abandoned ones go.
void RemoveLeftTemporaries(int folder, const std::string& name) {
    int scan = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (scan < 0) return;
    DIR* entries = ::fdopendir(scan);
    if (!entries) {
        ::close(scan);
        return;
    }
    std::vector<std::string> found;
    while (const dirent* e = ::readdir(entries))
        if (IsTemporaryNameOf(e->d_name, name)) found.emplace_back(e->d_name);
    ::closedir(entries);

    for (const std::string& entry : found) {
        struct stat named {};
        if (::fstatat(folder, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) continue;
        Descriptor fd(::openat(folder, entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat held {};
        if (fd.Get() < 0 || ::fstat(fd.Get(), &held) != 0 || !S_ISREG(held.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        // Still the same file under that name: not renamed into place meanwhile and replaced.
        if (::fstatat(folder, entry.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlinkat(folder, entry.c_str(), 0);
    }
}

// A locked temporary file without a name in the folder, or -1 where the file system has none.
int CreateUnnamedTemporary(int folder) {
    if (Hooks().NamedTemporaryOnly) return -1;
    int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gives the unnamed temporary file a temporary name beside the target.
bool NameTemporary(int fd, int folder, const std::string& name, std::string& temp) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName(name);
        if (::linkat(AT_FDCWD, self.c_str(), folder, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST) continue;
        // Without /proc, the form that needs the privilege to do it.
        if (::linkat(fd, "", folder, temp.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// A new, exclusively created and locked temporary file beside the target, never one that
// someone placed there beforehand (a link to elsewhere, say); -1 when none can be made.
int CreateNamedTemporary(int folder, const std::string& name, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName(name);
        int fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        // Another write's clean-up took it before it was locked: try another name.
        ::close(fd);
    }
    return -1;
}

// The target's owner, group and mode on the temporary file; the usual permissions for a new file.
bool GiveModeOf(const Target& target, int fd) {
    if (!target.Exists) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0;
    }
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return false;
    if (mine.st_uid != target.Facts.st_uid || mine.st_gid != target.Facts.st_gid) {
        // Only a privileged user may give a file away; anyone may keep a group they belong to.
        if (::fchown(fd, target.Facts.st_uid, target.Facts.st_gid) != 0 &&
            ::fchown(fd, static_cast<uid_t>(-1), target.Facts.st_gid) != 0) {
            // The file then belongs to whoever wrote it, as any new file does.
        }
    }
    return ::fchmod(fd, target.Facts.st_mode & 07777) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

enum class Attempt { Done, Failed, Unavailable };

// One way of writing through a temporary file: unnamed until its content is complete, or named
// from the start.
Attempt WriteThroughTemporary(const Target& target, int folder, const std::string& bytes, bool unnamed) {
    std::string temp;
    Descriptor fd(unnamed ? CreateUnnamedTemporary(folder) : CreateNamedTemporary(folder, target.Name, temp));
    if (fd.Get() < 0) return unnamed ? Attempt::Unavailable : Attempt::Failed;
    bool named = !unnamed;
    auto fail = [&] {
        if (named) ::unlinkat(folder, temp.c_str(), 0);
        return Attempt::Failed;
    };
    if (!GiveModeOf(target, fd.Get()) || !WriteAll(fd.Get(), bytes)) return fail();
    Reached(AtomicWriteStep::ContentWritten);
    if (unnamed) {
        if (!NameTemporary(fd.Get(), folder, target.Name, temp)) return Attempt::Unavailable;
        named = true;
    }
    Reached(AtomicWriteStep::TemporaryNamed);
    if (::renameat(folder, temp.c_str(), folder, target.Name.c_str()) != 0) return fail();
    named = false;
    // The rename has happened and the new content is what the name shows; a folder that cannot be
    // synced (some file systems refuse it) does not undo that.
    ::fsync(folder);
    // Closing releases the lock that kept other writes' clean-up away from the temporary name.
    fd.Close();
    return Attempt::Done;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& out, size_t maxBytes) {
    out.clear();
    // Only a regular file is opened at all: opening a device can act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Without blocking, so that a pipe put there meanwhile cannot hold the open; then the facts of
    // what was opened decide.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) return false;
    int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return false;
    // The size is only a hint (a file can grow while it is read, some report 0): read to the
    // end, but never more than maxBytes.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        if (static_cast<size_t>(n) > maxBytes - bytes.size()) return false;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    out = std::move(bytes);
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    Target target;
    if (!FindTarget(path, target)) return false;
    if (target.Exists && (!S_ISREG(target.Facts.st_mode) || (target.Facts.st_mode & 0222) == 0)) return false;
    Descriptor folder(::open(target.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) return false;
    RemoveLeftTemporaries(folder.Get(), target.Name);
    Attempt attempt = WriteThroughTemporary(target, folder.Get(), bytes, true);
    if (attempt == Attempt::Unavailable) attempt = WriteThroughTemporary(target, folder.Get(), bytes, false);
    return attempt == Attempt::Done;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string ProgramFolder() {
    if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string exe(buffer, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return exe.substr(0, slash);
}

void SetProgramFolder(const std::string& folder) { ProgramFolderOverride() = folder; }

void SetAtomicWriteTestHooks(const AtomicWriteTestHooks& hooks) { Hooks() = hooks; }
