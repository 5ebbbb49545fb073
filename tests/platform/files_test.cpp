#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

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
