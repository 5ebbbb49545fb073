#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/files.h"
#include "support/temp_folder.h"

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    TempFolder t;
    std::string path = t.File("game.QfN");
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    ASSERT_TRUE(WriteFileAtomic(path, "new content"));
    EXPECT_EQ(t.Read("game.QfN"), "new content");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(t.Path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);  // no temporary file left behind
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);  // an ordinary new file, as the user's umask makes them
}

TEST(Files, AtomicWriteThatCannotHappenLeavesTheOldFileWhole) {
    TempFolder t;
    EXPECT_FALSE(WriteFileAtomic(t.File("missing/game.QfN"), "x"));
    std::string path = t.File("dir");
    std::filesystem::create_directory(path);
    EXPECT_FALSE(WriteFileAtomic(path, "x"));  // a folder is not replaced by a file
    EXPECT_TRUE(IsDirectory(path));
}

namespace {

// Fails the test run at once instead of letting a read that waits on a pipe hang it.
class HangGuard {
public:
    HangGuard() { ::alarm(20); }
    ~HangGuard() { ::alarm(0); }
};

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the write in a child process that dies at `step` as if killed there.
void WriteKilledAt(const std::string& path, AtomicWriteStep step, bool namedOnly) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        static AtomicWriteStep stopAt;
        stopAt = step;
        AtomicWriteTestHooks hooks;
        hooks.NamedTemporaryOnly = namedOnly;
        hooks.AtStep = [](AtomicWriteStep reached) {
            if (reached == stopAt) ::raise(SIGKILL);
        };
        SetAtomicWriteTestHooks(hooks);
        WriteFileAtomic(path, std::string(41000, 'n'));
        ::_exit(0);  // not killed: the step was never reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the write did not reach its step";
}

}  // namespace

TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    HangGuard guard;
    TempFolder t;
    std::string file = t.Write("file", "0123456789");
    ASSERT_EQ(::mkfifo(t.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", t.File("zero"));
    std::filesystem::create_symlink("file", t.File("link"));
    std::filesystem::create_symlink("nowhere", t.File("dangling"));
    std::filesystem::create_directory(t.File("folder"));
    struct Case {
        const char* name;
        size_t limit;
        bool read;
    };
    for (const Case& c : {Case{"file", 10, true}, Case{"link", MaxReadFileBytes, true}, Case{"file", 9, false},
                          Case{"pipe", MaxReadFileBytes, false}, Case{"zero", MaxReadFileBytes, false},
                          Case{"dangling", MaxReadFileBytes, false}, Case{"folder", MaxReadFileBytes, false},
                          Case{"missing", MaxReadFileBytes, false}}) {
        SCOPED_TRACE(c.name);
        std::string bytes = "stale";
        EXPECT_EQ(ReadFileBytes(t.File(c.name), bytes, c.limit), c.read);
        EXPECT_EQ(bytes, c.read ? "0123456789" : "");
    }
    std::string bytes;
    EXPECT_FALSE(ReadFileBytes("/dev/null", bytes));
}

// Whoever runs the test, root included: no write bit is read-only.
TEST(Files, ReadOnlyFileIsRefusedAndAnyOtherKeepsItsMode) {
    TempFolder t;
    std::string path = t.File("game.QfN");
    for (mode_t mode : {0444, 0400, 0000, 0644, 0600, 0640, 0664, 0755, 0200}) {
        SCOPED_TRACE(mode);
        t.Write("game.QfN", "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        bool readOnly = (mode & 0222) == 0;
        EXPECT_EQ(WriteFileAtomic(path, "new"), !readOnly);
        EXPECT_EQ(ModeOf(path), mode);
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(t.Read("game.QfN"), readOnly ? "old" : "new");
        EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"game.QfN"});
    }
    // Root writing someone else's file gives it back to its owner and group.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
        ASSERT_TRUE(WriteFileAtomic(path, "root's"));
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }
}

TEST(Files, LinksAreWrittenThrough) {
    TempFolder t, elsewhere;
    std::string real = elsewhere.Write("real.QfN", "old");
    ::chmod(real.c_str(), 0640);
    // game.QfN -> hop (relative) -> the real file in another folder (absolute).
    std::filesystem::create_symlink(real, t.File("hop"));
    std::filesystem::create_symlink("hop", t.File("game.QfN"));
    ASSERT_TRUE(WriteFileAtomic(t.File("game.QfN"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(t.File("game.QfN")));
    EXPECT_TRUE(std::filesystem::is_symlink(t.File("hop")));
    EXPECT_EQ(elsewhere.Read("real.QfN"), "new");
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_EQ(Entries(t.Path()), (std::vector<std::string>{"game.QfN", "hop"}));
    EXPECT_EQ(Entries(elsewhere.Path()), std::vector<std::string>{"real.QfN"});

    // A dangling link creates its file; a link to a read-only file, a folder or a device, and a
    // loop, are refused.
    std::filesystem::create_symlink("made.QfN", t.File("new.QfN"));
    EXPECT_TRUE(WriteFileAtomic(t.File("new.QfN"), "made"));
    EXPECT_EQ(t.Read("made.QfN"), "made");
    EXPECT_TRUE(std::filesystem::is_symlink(t.File("new.QfN")));
    ::chmod(real.c_str(), 0444);
    EXPECT_FALSE(WriteFileAtomic(t.File("game.QfN"), "again"));
    EXPECT_EQ(elsewhere.Read("real.QfN"), "new");
    std::filesystem::create_symlink(elsewhere.Path(), t.File("folder.QfN"));
    std::filesystem::create_symlink("/dev/null", t.File("null.QfN"));
    std::filesystem::create_symlink("loop.QfN", t.File("loop.QfN"));
    for (const char* name : {"folder.QfN", "null.QfN", "loop.QfN"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WriteFileAtomic(t.File(name), "x"));
        EXPECT_TRUE(std::filesystem::is_symlink(t.File(name)));
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A kill while the content is written leaves nothing; one in the moment between naming the
// temporary file and renaming it leaves a name that the next write of the file removes.
TEST(Files, KilledWriteLeavesNoTemporaryFile) {
    struct Case {
        AtomicWriteStep step;
        bool namedOnly;
        bool leftUntilNextWrite;
    };
    for (const Case& c : {Case{AtomicWriteStep::ContentWritten, false, false},
                          Case{AtomicWriteStep::TemporaryNamed, false, true},
                          Case{AtomicWriteStep::ContentWritten, true, true},
                          Case{AtomicWriteStep::TemporaryNamed, true, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.step) << (c.namedOnly ? " named" : " unnamed"));
        TempFolder t;
        std::string path = t.Write("game.QfN", "old");
        WriteKilledAt(path, c.step, c.namedOnly);
        EXPECT_EQ(t.Read("game.QfN"), "old");
        EXPECT_EQ(Entries(t.Path()).size(), c.leftUntilNextWrite ? 2u : 1u);
        ASSERT_TRUE(WriteFileAtomic(path, "new"));
        EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"game.QfN"});
        EXPECT_EQ(t.Read("game.QfN"), "new");
    }
}

// Only what is certainly a temporary file of the program that a killed write of this user left
// goes: the player's own files of any name stay, whatever they look like.
TEST(Files, NextWriteRemovesOnlyAbandonedTemporaries) {
    TempFolder t;
    std::string path = t.Write("town.QfN", "old");
    for (const char* name : {".velbo-Ab12Cd34", ".velbo-00000000", ".velbo-Ab12Cd3", ".velbo-Ab12Cd345", ".velbo-Ab-2Cd34",
                             ".velbo-Ab12Cd34.txt", "town.QfN.tmp2024v1", "town.QfN.tmpAb12Cd", ".velbo-Locked00"})
        t.Write(name, "left");
    std::filesystem::create_directory(t.File(".velbo-Folder00"));
    std::filesystem::create_symlink("town.QfN.tmp2024v1", t.File(".velbo-Link0000"));
    // A write at work in another process holds its temporary file locked.
    int held = ::open(t.File(".velbo-Locked00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::vector<std::string> kept = {".velbo-Ab-2Cd34", ".velbo-Ab12Cd3", ".velbo-Ab12Cd34.txt", ".velbo-Ab12Cd345",
                                     ".velbo-Folder00", ".velbo-Link0000", ".velbo-Locked00", "town.QfN",
                                     "town.QfN.tmp2024v1", "town.QfN.tmpAb12Cd"};
    // Another user's file of that form is not this user's to remove.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(t.Write(".velbo-Others00", "theirs").c_str(), 4321, 4321), 0);
        kept.push_back(".velbo-Others00");
        std::sort(kept.begin(), kept.end());
    }
    ASSERT_TRUE(WriteFileAtomic(path, "new"));
    ::close(held);
    EXPECT_EQ(Entries(t.Path()), kept);
    EXPECT_EQ(t.Read("town.QfN.tmp2024v1"), "left");
}

// A temporary name beside the target never makes a name the file system takes too long.
TEST(Files, LongestNamesAreSaved) {
    TempFolder t;
    std::string kanji;
    for (int i = 0; i < 82; ++i) kanji += "市";
    for (const std::string& name : {kanji + ".QfN", std::string(251, 'a') + ".QfN"}) {
        SCOPED_TRACE(name.size());
        ASSERT_TRUE(WriteFileAtomic(t.File(name), "new"));
        ASSERT_TRUE(WriteFileAtomic(t.File(name), "newer"));
        EXPECT_EQ(t.Read(name), "newer");
        EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{name});
        std::filesystem::remove(t.File(name));
    }
    EXPECT_FALSE(WriteFileAtomic(t.File(std::string(256, 'a')), "x"));
    EXPECT_TRUE(Entries(t.Path()).empty());
}

TEST(Files, NamedTemporaryFilesWorkLikeUnnamedOnes) {
    AtomicWriteTestHooks hooks;
    hooks.NamedTemporaryOnly = true;
    SetAtomicWriteTestHooks(hooks);
    TempFolder t;
    std::string path = t.Write("game.QfN", "old");
    ::chmod(path.c_str(), 0604);
    EXPECT_TRUE(WriteFileAtomic(path, "new"));
    EXPECT_EQ(t.Read("game.QfN"), "new");
    EXPECT_EQ(ModeOf(path), 0604u);
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(WriteFileAtomic(path, "again"));
    EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"game.QfN"});
    SetAtomicWriteTestHooks({});
}
