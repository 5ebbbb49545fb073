// Writing a file whole: WriteFileAtomic, which replaces a file through a temporary file, or
// rewrites it in place where a new file could not be given every right of the old one (see
// docs/saving.md for which and when).
//
// Every name is looked up once: the folder is opened once, and the target is checked, opened,
// created and renamed through that descriptor, so that a link on the path swapped meanwhile
// cannot turn the write to another folder.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <linux/falloc.h>
#include <string_view>

#include "platform/file_write_parts.h"

namespace {

AtomicWriteTestHooks& Hooks() {
    static AtomicWriteTestHooks hooks;
    return hooks;
}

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

const AtomicWriteTestHooks& WriteHooks() { return Hooks(); }

void Reached(AtomicWriteStep step) {
    if (Hooks().AtStep) Hooks().AtStep(step);
}

void SetAtomicWriteTestHooks(const AtomicWriteTestHooks& hooks) { Hooks() = hooks; }

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
    Target target;
    if (!FindTarget(path, target)) return false;
    if (target.Exists) return WriteExisting(target, bytes);
    if (!MayCreateIn(target.Folder.Get())) return false;
    return Replace(target, nullptr, bytes) == Attempt::Done;
}
