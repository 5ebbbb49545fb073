// Who may save where, and what a save keeps of the file it writes: other users, folders without
// the right to create, ACLs and extended attributes, a link on the path swapped meanwhile, and
// file systems that refuse rights (the last ones only where scripts/check-files.sh mounts one).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "platform/files.h"
#include "platform/profile.h"
#include "support/temp_folder.h"

namespace {

constexpr uid_t Nobody = 65534;
constexpr int NotDropped = 99;

// Runs `body` in a child process and gives its exit code, or -1 when it did not exit. With
// `asNobody` the child first becomes uid and gid 65534 with no other group, and exits with
// NotDropped unless that fully happened (root's rights gone for good).
int InChild(bool asNobody, const std::function<bool()>& body) {
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (asNobody) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) ::_exit(NotDropped);
            if (::getuid() != Nobody || ::geteuid() != Nobody || ::getgid() != Nobody || ::getegid() != Nobody ||
                ::getgroups(0, nullptr) != 0 || ::setuid(0) == 0)
                ::_exit(NotDropped);
        }
        ::_exit(body() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The attribute's value, or "(none)".
std::string Attribute(const std::string& path, const char* name) {
    char value[4096];
    ssize_t n = ::lgetxattr(path.c_str(), name, value, sizeof value);
    return n < 0 ? "(none)" : std::string(value, static_cast<size_t>(n));
}

// A POSIX access ACL as the kernel takes it in "system.posix_acl_access": a version word, then
// (tag, permissions, id) entries in the order of their tags.
enum AclTag : uint16_t { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
struct AclEntry {
    AclTag Tag;
    uint16_t Perm;
    uint32_t Id = 0xFFFFFFFF;
};
std::string AclBlob(std::initializer_list<AclEntry> entries) {
    std::string blob;
    auto put = [&blob](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) blob.push_back(static_cast<char>(value >> (8 * i)));
    };
    put(2, 4);
    for (const AclEntry& e : entries) {
        put(e.Tag, 2);
        put(e.Perm, 2);
        put(e.Id, 4);
    }
    return blob;
}
constexpr const char* AccessAcl = "system.posix_acl_access";
constexpr const char* DefaultAcl = "system.posix_acl_default";

// The owner and a named user may read and write; the owning group only reads, though the group
// bits of the mode (the mask) show rw.
const std::string NamedWriterAcl = AclBlob(
    {{UserObj, 6}, {User, 6, 4321}, {GroupObj, 4}, {Mask, 6}, {Other, 0}});

bool SetAttribute(const std::string& path, const char* name, const std::string& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

}  // namespace

// Saving is allowed exactly when this user may write the file, or create it in the folder; a
// save that cannot give a new file the old one's owner and group, or that may not create one,
// writes the same file again. Run as uid 65534 against files and folders that root prepared.
TEST(FileRights, SavingFollowsTheFileRightsOfTheUserWhoSaves) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Case {
        const char* what;
        mode_t folderMode;  // the folder belongs to root
        bool fileExists;
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool written;
        bool sameFile;  // rewritten in place rather than replaced
    };
    const Case cases[] = {
        {"root's read-write save in an open folder", 0777, true, 0, 0, 0644, false, true},
        {"root's save that anyone may write, open folder", 0777, true, 0, 0, 0666, true, true},
        {"own save in an open folder", 0777, true, Nobody, Nobody, 0640, true, false},
        {"own write-only save in an open folder", 0777, true, Nobody, Nobody, 0200, true, false},
        {"own save in a read-only folder", 0555, true, Nobody, Nobody, 0644, true, true},
        {"own save of a group that is not its own", 0777, true, Nobody, 0, 0664, true, true},
        {"root's save that anyone may write, sticky folder", 01777, true, 0, 0, 0666, true, true},
        {"own save in a sticky folder", 01777, true, Nobody, Nobody, 0644, true, false},
        {"own read-only save", 0777, true, Nobody, Nobody, 0444, false, true},
        {"new save in a read-only folder", 0555, false, 0, 0, 0, false, false},
        {"new save in an open folder", 0777, false, 0, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        ::chmod(t.Path().c_str(), 0755);
        std::string folder = t.File("f"), path = folder + "/town.QfN";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        ino_t before = 0;
        if (c.fileExists) {
            t.Write("f/town.QfN", "old");
            ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
            before = StatOf(path).st_ino;
        }
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

        int result = InChild(true, [&] { return WriteFileAtomic(path, "new"); });
        ASSERT_NE(result, NotDropped) << "the child did not become uid 65534";
        EXPECT_EQ(result, c.written ? 1 : 0);
        std::string content = c.written ? "new" : c.fileExists ? "old" : "";
        EXPECT_EQ(t.Read("f/town.QfN"), content);
        std::vector<std::string> entries;
        if (c.written || c.fileExists) entries.push_back("town.QfN");
        EXPECT_EQ(Entries(folder), entries);  // no temporary file left
        if (!c.fileExists) {
            if (c.written) {
                EXPECT_EQ(StatOf(path).st_uid, Nobody);
            }
            continue;
        }
        struct stat after = StatOf(path);
        EXPECT_EQ(after.st_ino == before, c.sameFile);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_gid, c.group);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
}

// The program's folder may be read-only to the player while the settings file in it is the
// player's own: the mayor's name is still stored.
TEST(FileRights, OwnSettingsFileInAReadOnlyFolderIsWritten) {
    bool asNobody = ::geteuid() == 0;  // root may create anywhere; the player may not
    TempFolder t;
    ::chmod(t.Path().c_str(), 0755);
    std::string folder = t.File("program"), ini = folder + "/Velbo.ini";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    t.Write("program/Velbo.ini", "[Setting]\r\nDebugMode=0\r\n[Player]\r\nName=A\r\n");
    if (asNobody) {
        ASSERT_EQ(::chown(ini.c_str(), Nobody, Nobody), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    int result = InChild(asNobody, [&] { return WritePrivateProfileStringA("Player", "Name", "B", ini); });
    ASSERT_NE(result, NotDropped);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(t.Read("program/Velbo.ini"), "[Setting]\r\nDebugMode=0\r\n[Player]\r\nName=B\r\n");
}

// A rewrite in place is not atomic, but it ends either with exactly the new content or, where a
// write fails part way (here the file size limit), with the old content put back.
TEST(FileRights, RewriteInPlaceEndsWithOneWholeContent) {
    bool asNobody = ::geteuid() == 0;
    struct Case {
        const char* what;
        std::string old, now;
        rlim_t sizeLimit;
        bool written;
    };
    const Case cases[] = {
        {"shorter content", std::string(5000, 'o'), "short", RLIM_INFINITY, true},
        {"longer content", "old", std::string(70000, 'n'), RLIM_INFINITY, true},
        {"write that fails part way", std::string(3000, 'o'), std::string(9000, 'n'), 6000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder t;
        ::chmod(t.Path().c_str(), 0755);
        std::string folder = t.File("ro"), path = folder + "/town.QfN";
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        t.Write("ro/town.QfN", c.old);
        if (asNobody) {
            ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
        }
        ino_t before = StatOf(path).st_ino;
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);  // no new file here: the save rewrites this one
        int result = InChild(asNobody, [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{c.sizeLimit, c.sizeLimit};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && WriteFileAtomic(path, c.now);
        });
        ASSERT_NE(result, NotDropped);
        EXPECT_EQ(result, c.written ? 1 : 0);
        EXPECT_TRUE(t.Read("ro/town.QfN") == (c.written ? c.now : c.old));
        EXPECT_EQ(StatOf(path).st_ino, before);
    }
}

// The access ACL and the other attributes go with the content: the owning group may not write
// after a save what it could not write before. A folder's default ACL is for new files only.
TEST(FileRights, AclAndAttributesAreKept) {
    TempFolder t;
    std::string path = t.Write("town.QfN", "old");
    if (!SetAttribute(path, AccessAcl, NamedWriterAcl) || !SetAttribute(path, "user.velbo.note", "kept"))
        GTEST_SKIP() << "no ACLs or user attributes on " << t.Path();
    std::vector<const char*> names = {AccessAcl, "user.velbo.note"};
    if (::geteuid() == 0) {
        ASSERT_TRUE(SetAttribute(path, "trusted.velbo", "root's"));
        ASSERT_TRUE(SetAttribute(path, "security.velbo", "label"));
        names.insert(names.end(), {"trusted.velbo", "security.velbo"});
    }
    std::string acl = Attribute(path, AccessAcl);
    mode_t mode = StatOf(path).st_mode & 07777;
    EXPECT_EQ(mode, 0660u);  // the mask shows as the group bits

    ASSERT_TRUE(WriteFileAtomic(path, "new"));
    EXPECT_EQ(t.Read("town.QfN"), "new");
    EXPECT_EQ(StatOf(path).st_mode & 07777, mode);
    EXPECT_EQ(Attribute(path, AccessAcl), acl);
    for (const char* name : names) EXPECT_NE(Attribute(path, name), "(none)") << name;
    EXPECT_EQ(Attribute(path, "user.velbo.note"), "kept");

    // In a folder whose default ACL lets user 4321 write, a replaced file keeps having no ACL,
    // and a new file gets what any new file there gets.
    TempFolder d;
    ASSERT_TRUE(SetAttribute(d.Path(), DefaultAcl, NamedWriterAcl));
    std::string plain = d.Write("plain.QfN", "old");
    ASSERT_EQ(::removexattr(plain.c_str(), AccessAcl), 0);
    ASSERT_EQ(::chmod(plain.c_str(), 0644), 0);
    ASSERT_TRUE(WriteFileAtomic(plain, "new"));
    EXPECT_EQ(Attribute(plain, AccessAcl), "(none)");
    EXPECT_EQ(StatOf(plain).st_mode & 07777, 0644u);
    ASSERT_TRUE(WriteFileAtomic(d.File("new.QfN"), "new"));
    std::string usual = d.Write("usual", "");
    EXPECT_EQ(Attribute(d.File("new.QfN"), AccessAcl), Attribute(usual, AccessAcl));
    EXPECT_EQ(StatOf(d.File("new.QfN")).st_mode & 07777, StatOf(usual).st_mode & 07777);
}

// An attribute that this user can read but cannot give to a new file (a "security." one that
// root set) is kept by rewriting the file in place.
TEST(FileRights, AttributeANewFileCannotGetKeepsTheSameFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    TempFolder t;
    ::chmod(t.Path().c_str(), 0777);
    std::string path = t.Write("town.QfN", "old");
    ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    if (!SetAttribute(path, "security.velbo", "label")) GTEST_SKIP() << "no security attributes on " << t.Path();
    ino_t before = StatOf(path).st_ino;
    int result = InChild(true, [&] { return WriteFileAtomic(path, "new"); });
    ASSERT_NE(result, NotDropped);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(t.Read("town.QfN"), "new");
    EXPECT_EQ(StatOf(path).st_ino, before);
    EXPECT_EQ(Attribute(path, "security.velbo"), "label");
    EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"town.QfN"});
}

// The folder is opened once and everything happens through it: a link on the path that points
// elsewhere a moment later never sends the write into the other folder, where a read-only file
// waits.
TEST(FileRights, FolderLinkSwappedDuringWritesNeverRedirectsThem) {
    TempFolder t;
    ASSERT_EQ(::mkdir(t.File("a").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(t.File("b").c_str(), 0755), 0);
    t.Write("a/town.QfN", "mine");
    std::string kept = t.Write("b/town.QfN", "precious");
    ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
    ino_t keptFile = StatOf(kept).st_ino;
    ASSERT_EQ(::symlink("a", t.File("cur").c_str()), 0);

    pid_t swapper = ::fork();
    ASSERT_GE(swapper, 0);
    if (swapper == 0) {
        ::alarm(60);  // never outlives a test run that lost track of it
        std::string cur = t.File("cur"), next = t.File("next");
        for (;;) {
            for (const char* folder : {"b", "a"}) {
                ::unlink(next.c_str());
                if (::symlink(folder, next.c_str()) == 0) ::rename(next.c_str(), cur.c_str());
            }
        }
    }
    int written = 0, refused = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5000 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30); ++i)
        ++(WriteFileAtomic(t.File("cur/town.QfN"), "write " + std::to_string(i)) ? written : refused);
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);

    EXPECT_EQ(t.Read("b/town.QfN"), "precious");
    EXPECT_EQ(StatOf(kept).st_ino, keptFile);
    EXPECT_EQ(StatOf(kept).st_mode & 07777, 0444u);
    EXPECT_EQ(Entries(t.File("b")), std::vector<std::string>{"town.QfN"});
    // Both folders were in turn behind the link while the writes went on.
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0);
}

// On a file system that refuses rights (no chmod, no chown, no attributes: a FAT stick, some
// network or FUSE file systems) saving and the settings file work as anywhere else.
// scripts/check-files.sh mounts such file systems and names an empty folder on one in
// VELBO_FUSE_DIR.
TEST(FileRights, SavingWorksWhereTheFileSystemRefusesRights) {
    const char* dir = std::getenv("VELBO_FUSE_DIR");
    if (!dir) GTEST_SKIP() << "VELBO_FUSE_DIR names no folder (scripts/check-files.sh sets it)";
    std::string folder = dir;
    std::filesystem::remove_all(folder + "/run");
    ASSERT_TRUE(std::filesystem::create_directory(folder + "/run"));
    folder += "/run";
    std::string save = folder + "/town.QfN", ini = folder + "/Velbo.ini";

    ASSERT_TRUE(WriteFileAtomic(save, "first"));     // a new save
    mode_t mode = StatOf(save).st_mode & 07777;
    ASSERT_TRUE(WriteFileAtomic(save, "second"));    // over an existing one
    ASSERT_TRUE(WritePrivateProfileStringA("Player", "Name", "A", ini));
    ASSERT_TRUE(WritePrivateProfileStringA("Player", "Name", "B", ini));
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(save, bytes));
    EXPECT_EQ(bytes, "second");
    EXPECT_EQ(StatOf(save).st_mode & 07777, mode);
    EXPECT_TRUE(ReadFileBytes(ini, bytes));
    EXPECT_EQ(bytes, "[Player]\r\nName=B\r\n");
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"Velbo.ini", "town.QfN"}));
    std::filesystem::remove_all(folder);
}
