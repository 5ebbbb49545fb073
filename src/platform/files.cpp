// Whole-file reading and writing, and the few path facts the game needs.
//
// WriteFileAtomic replaces a file through a temporary file, or rewrites it in place where a new
// file could not be given every right of the old one (docs/saving.md says which and when). Every
// name is looked up once: the folder is opened once, and the target is checked, opened, created
// and renamed through that descriptor, so that a link on the path swapped meanwhile cannot turn
// the write to another folder.
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/falloc.h>
#include <string_view>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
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

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// --- Rights -------------------------------------------------------------------------------------

// Everything about a file that decides who may do what with it, besides its content: owner,
// group, mode, and every extended attribute this user can see. The access ACL is the attribute
// "system.posix_acl_access"; where a file has one, the group bits of its mode are the ACL's mask.
// Attributes of the namespaces this user cannot see ("trusted.*" for anyone but root) are
// neither read nor written.
struct FileRights {
    uid_t Owner = 0;
    gid_t Group = 0;
    mode_t Mode = 0;  // the permission bits with set-user, set-group and sticky (07777)
    std::vector<std::pair<std::string, std::string>> Attributes;  // sorted by name
    // False when an attribute was listed but its value could not be read (no read right on a
    // user attribute, say): such a file cannot be reproduced.
    bool Complete = true;
};

constexpr std::string_view AccessAclName = "system.posix_acl_access";

// The names of the file's attributes; false when they cannot be listed (a file system without
// extended attributes has none, and answers true).
bool ListNames(int fd, std::vector<std::string>& names) {
    names.clear();
    for (int attempt = 0; attempt < 8; ++attempt) {
        ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) return errno == ENOTSUP || errno == ENOSYS;
        if (size == 0) return true;
        std::string list(static_cast<size_t>(size), '\0');
        ssize_t n = ::flistxattr(fd, list.data(), list.size());
        if (n < 0) {
            if (errno == ERANGE) continue;  // grew meanwhile
            return false;
        }
        list.resize(static_cast<size_t>(n));
        for (size_t pos = 0; pos < list.size();) {
            size_t end = list.find('\0', pos);
            if (end == std::string::npos) end = list.size();
            if (end > pos) names.push_back(list.substr(pos, end - pos));
            pos = end + 1;
        }
        return true;
    }
    return false;
}

enum class Value { Read, Missing, Unreadable };

Value ReadValue(int fd, const std::string& name, std::string& value) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) return errno == ENODATA ? Value::Missing : Value::Unreadable;
        value.assign(static_cast<size_t>(size), '\0');
        ssize_t n = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (n >= 0) {
            value.resize(static_cast<size_t>(n));
            return Value::Read;
        }
        if (errno == ENODATA) return Value::Missing;
        if (errno != ERANGE) return Value::Unreadable;
    }
    return Value::Unreadable;
}

bool ReadAttributes(int fd, FileRights& rights) {
    std::vector<std::string> names;
    if (!ListNames(fd, names)) return false;
    rights.Attributes.clear();
    for (const std::string& name : names) {
        std::string value;
        Value read = ReadValue(fd, name, value);
        if (read == Value::Unreadable) rights.Complete = false;
        if (read == Value::Read) rights.Attributes.emplace_back(name, std::move(value));
    }
    std::sort(rights.Attributes.begin(), rights.Attributes.end());
    return true;
}

const std::string* Find(const FileRights& rights, std::string_view name) {
    for (const auto& [n, v] : rights.Attributes)
        if (n == name) return &v;
    return nullptr;
}

// Sets or removes one attribute so that it is as `wanted` has it; the result is not checked here.
void Match(int fd, const FileRights& current, const FileRights& wanted, const std::string& name) {
    const std::string* want = Find(wanted, name);
    const std::string* have = Find(current, name);
    if (want && (!have || *have != *want))
        ::fsetxattr(fd, name.c_str(), want->data(), want->size(), 0);
    else if (!want && have)
        ::fremovexattr(fd, name.c_str());
}

// The rights of the open file `fd`; false when they cannot be looked at.
bool ReadRights(int fd, FileRights& rights) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    rights = FileRights{};
    rights.Owner = st.st_uid;
    rights.Group = st.st_gid;
    rights.Mode = st.st_mode & 07777;
    if (!ReadAttributes(fd, rights)) rights.Complete = false;
    return true;
}

// Gives the open file `fd` the rights `wanted` as far as the file system and this user allow,
// then tells whether it now has exactly those rights.
bool CopyRights(int fd, const FileRights& wanted) {
    FileRights current;
    if (!ReadRights(fd, current) || !current.Complete) return false;
    // Owner first: a change of owner clears the set-user and set-group bits, which the mode
    // below then gives back. Only a privileged user may give a file away; anyone may give it a
    // group they belong to.
    if (current.Owner != wanted.Owner || current.Group != wanted.Group) {
        if (::fchown(fd, wanted.Owner, wanted.Group) != 0) ::fchown(fd, static_cast<uid_t>(-1), wanted.Group);
    }
    // The other attributes while the file is still writable for its owner; then the ACL, then the
    // mode (which sets the ACL's mask to the group bits, the same as the wanted ACL's mask).
    std::vector<std::string> names;
    for (const auto& [name, value] : wanted.Attributes) names.push_back(name);
    for (const auto& [name, value] : current.Attributes) names.push_back(name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names)
        if (name != AccessAclName) Match(fd, current, wanted, name);
    Match(fd, current, wanted, std::string(AccessAclName));
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) != wanted.Mode) ::fchmod(fd, wanted.Mode);

    // Whatever the calls above answered, only the outcome counts: a file system that takes no
    // mode at all may already show the wanted one.
    FileRights now;
    return ReadRights(fd, now) && now.Complete && now.Owner == wanted.Owner && now.Group == wanted.Group &&
           now.Mode == wanted.Mode && now.Attributes == wanted.Attributes;
}

// --- Temporary files ----------------------------------------------------------------------------
//
// Every temporary name is ".velbo-" and eight letters or digits: short enough beside any name
// the file system takes, hidden, and of a form no player's file has by chance. A write holds a
// lock on its temporary file from its creation until it is renamed or gone, so the clean-up can
// tell a live write from an abandoned one.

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

// A locked temporary file with no name in the folder, or -1 where the file system has none.
// `mode` is the creation mode (the umask and a default ACL of the folder apply to it).
int CreateUnnamedTemporary(int folder, mode_t mode) {
    if (Hooks().NamedTemporaryOnly) return -1;
    int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gives the unnamed temporary file a temporary name in the folder.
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

// A new, exclusively created and locked temporary file in the folder, never one that someone
// placed there beforehand; -1 (errno set) when none can be made.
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

// Removes the temporary files that killed writes of this user left in the folder: only what has
// the temporary form of name, is a regular file of this user, and has no write holding its lock.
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

// --- Writing ------------------------------------------------------------------------------------

// The file a write reaches: the end of the path's chain of links, as its folder (opened) and its
// name in that folder, with its facts when it exists.
struct Target {
    Descriptor Folder;
    std::string Name;
    bool Exists = false;
    struct stat Facts {};
};

struct SplitName {
    std::string Folder;
    std::string Name;
};

// "a/b/c" gives "a/b" and "c"; "c" gives "." and "c"; "/c" gives "/" and "c".
SplitName SplitPath(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {".", std::string(path)};
    return {std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

int OpenFolder(int base, const std::string& folder) {
    return ::openat(base, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Follows the links at the end of the path, each from the folder the link lies in (the kernel
// follows those inside a folder's path when it opens it); false for a chain that loops or runs
// too long, and for a name that cannot be looked at.
bool FindTarget(const std::string& path, Target& target) {
    SplitName split = SplitPath(path);
    target.Name = std::move(split.Name);
    target.Folder.Reset(OpenFolder(AT_FDCWD, split.Folder));
    if (target.Folder.Get() < 0) return false;
    for (int hops = 0; hops <= 40; ++hops) {
        if (target.Name.empty()) return false;
        struct stat st {};
        if (::fstatat(target.Folder.Get(), target.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return false;
            target.Exists = false;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.Exists = true;
            target.Facts = st;
            return true;
        }
        std::string link(PATH_MAX, '\0');
        ssize_t n = ::readlinkat(target.Folder.Get(), target.Name.c_str(), link.data(), link.size());
        if (n < 0 && errno == EINVAL) continue;  // no longer a link: look again
        if (n <= 0 || static_cast<size_t>(n) >= link.size()) return false;
        link.resize(static_cast<size_t>(n));
        split = SplitPath(link);
        target.Name = std::move(split.Name);
        if (link.find('/') != std::string::npos) {
            // Relative to the folder the link lies in, or absolute (openat ignores the base then).
            Descriptor next(OpenFolder(target.Folder.Get(), split.Folder));
            if (next.Get() < 0) return false;
            target.Folder = std::move(next);
        }
    }
    return false;
}

bool MayCreateIn(int folder) { return ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0; }

// Writes the whole content at the file's start, every write checked.
bool WriteAllAt(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

enum class Attempt {
    Done,
    Failed,       // nothing changed; the write is refused
    Unavailable,  // no unnamed temporary file here: try a named one
    CannotKeep,   // a new file would not have the old one's rights: rewrite in place
};

bool ShortOfSpace(int error) { return error == ENOSPC || error == EDQUOT; }

// The write through a temporary file, unnamed until its content is complete or named from the
// start. `old` is null for a new file.
Attempt WriteThroughTemporary(const Target& target, const FileRights* old, const std::string& bytes, bool unnamed) {
    int folder = target.Folder.Get();
    // A new file is created as any new file is (the umask, a default ACL of the folder); a
    // replacement stays private to its writer until it has the old file's rights.
    mode_t mode = old ? 0600 : 0666;
    std::string temp;
    Descriptor fd(unnamed ? CreateUnnamedTemporary(folder, mode) : CreateNamedTemporary(folder, mode, temp));
    if (fd.Get() < 0) {
        if (unnamed) return Attempt::Unavailable;
        return old && !ShortOfSpace(errno) ? Attempt::CannotKeep : Attempt::Failed;
    }
    bool named = !unnamed;
    auto giveUp = [&](Attempt result) {
        if (named) ::unlinkat(folder, temp.c_str(), 0);
        return result;
    };
    // The content before the rights: a write to a file takes away its set-user bit and file
    // capabilities, which the rights below then give back.
    if (!WriteAllAt(fd.Get(), bytes)) return giveUp(Attempt::Failed);
    if (old && !CopyRights(fd.Get(), *old)) return giveUp(Attempt::CannotKeep);
    if (::fsync(fd.Get()) != 0) return giveUp(Attempt::Failed);
    Reached(AtomicWriteStep::ContentWritten);
    if (unnamed) {
        if (!NameTemporary(fd.Get(), folder, temp)) return Attempt::Unavailable;
        named = true;
    }
    Reached(AtomicWriteStep::TemporaryNamed);
    if (old) {
        if (::renameat(folder, temp.c_str(), folder, target.Name.c_str()) != 0)
            // A folder with the sticky bit keeps others' files from being replaced.
            return giveUp(errno == EPERM || errno == EACCES ? Attempt::CannotKeep : Attempt::Failed);
    } else if (::renameat2(folder, temp.c_str(), folder, target.Name.c_str(), RENAME_NOREPLACE) != 0) {
        // A file that appeared meanwhile is not replaced unseen; a file system without the
        // choice takes the plain rename.
        if (errno != EINVAL || ::renameat(folder, temp.c_str(), folder, target.Name.c_str()) != 0)
            return giveUp(Attempt::Failed);
    }
    named = false;
    // The rename has happened and the new content is what the name shows; a folder that cannot be
    // synced (some file systems refuse it) does not undo that.
    Descriptor synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (synced.Get() >= 0) ::fsync(synced.Get());
    // Closing releases the lock that kept other writes' clean-up away from the temporary name.
    fd.Close();
    return Attempt::Done;
}

Attempt Replace(const Target& target, const FileRights* old, const std::string& bytes) {
    RemoveAbandonedTemporaries(target.Folder.Get());
    Attempt attempt = WriteThroughTemporary(target, old, bytes, true);
    if (attempt == Attempt::Unavailable) attempt = WriteThroughTemporary(target, old, bytes, false);
    return attempt == Attempt::Unavailable ? Attempt::Failed : attempt;
}

// Rewrites the existing file in place, as text editors do: the same file keeps its owner, group,
// mode, ACL and attributes. Not atomic: room for the new content is taken first where the file
// system can, and where a write fails part way the old content is put back where it was read.
bool RewriteInPlace(const Target& target, const std::string& bytes) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Descriptor fd(::openat(target.Folder.Get(), target.Name.c_str(), O_RDWR | flags));
    bool readable = fd.Get() >= 0;
    if (!readable) fd.Reset(::openat(target.Folder.Get(), target.Name.c_str(), O_WRONLY | flags));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || !SameFile(st, target.Facts)) return false;

    std::string before;
    if (readable && static_cast<uintmax_t>(st.st_size) <= MaxReadFileBytes) {
        before.resize(static_cast<size_t>(st.st_size));
        ssize_t n = ::pread(fd.Get(), before.data(), before.size(), 0);
        readable = n == static_cast<ssize_t>(before.size());
    } else {
        readable = false;
    }
    if (bytes.size() > static_cast<uintmax_t>(st.st_size) &&
        ::fallocate(fd.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 && ShortOfSpace(errno))
        return false;  // nothing written yet

    // Truncated only after the new content is written, so that the file is never shorter than
    // what it holds.
    if (WriteAllAt(fd.Get(), bytes) && ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) == 0 &&
        ::fsync(fd.Get()) == 0)
        return true;
    if (readable && WriteAllAt(fd.Get(), before)) {
        ::ftruncate(fd.Get(), static_cast<off_t>(before.size()));
        ::fsync(fd.Get());
    }
    return false;
}

// Opens the existing target to read its rights: for reading, or for writing where the file is
// write-only for this user (a descriptor for either answers for its attributes).
int OpenExisting(const Target& target) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(target.Folder.Get(), target.Name.c_str(), O_RDONLY | flags);
    if (fd < 0 && errno == EACCES) fd = ::openat(target.Folder.Get(), target.Name.c_str(), O_WRONLY | flags);
    return fd;
}

bool WriteExisting(const Target& target, const std::string& bytes) {
    const struct stat& facts = target.Facts;
    // A file with no write bit is read-only whoever runs the program, root included: the player
    // may protect a file that way.
    if (!S_ISREG(facts.st_mode) || (facts.st_mode & 0222) == 0) return false;
    if (::faccessat(target.Folder.Get(), target.Name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) return false;
    Descriptor fd(OpenExisting(target));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !SameFile(st, facts)) return false;
    FileRights rights;
    if (!ReadRights(fd.Get(), rights)) return false;
    fd.Reset();
    if (rights.Complete && MayCreateIn(target.Folder.Get())) {
        Attempt attempt = Replace(target, &rights, bytes);
        if (attempt != Attempt::CannotKeep) return attempt == Attempt::Done;
    }
    return RewriteInPlace(target, bytes);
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
    if (target.Exists) return WriteExisting(target, bytes);
    if (!MayCreateIn(target.Folder.Get())) return false;
    return Replace(target, nullptr, bytes) == Attempt::Done;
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

