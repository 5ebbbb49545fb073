// This user's rights on a chosen file, asked of the system: as another user than the files'
// owner (a child process that drops to "nobody"), the file's own rights and its folder's decide.
#include <gtest/gtest.h>

#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/write_rights.h"
#include "support/temp_folder.h"

namespace {

// Used as both the user and the group number, so the child's setgid and the chown below need no
// second constant.
constexpr uid_t Nobody = 65534;

// One path with the answer each user must get. The same table serves both users, so a new row is
// checked twice, and its place in the table is its place in the child's answer.
struct RightsCase {
    const char* path;  // within the test folder
    ChoiceRights asNobody;
    ChoiceRights asRoot;
};

}  // namespace

// Root's answers are checked in this process and nobody's in a forked child, since giving up root
// cannot be taken back. The child sends its answers through a pipe, because a failed expectation
// in a child would not reach this process's results.
TEST(RightsOfChoiceTest, TheFileAndItsFolderDecideForTheUserWhoAsks) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    TempFolder folder;
    const std::string& f = folder.Path();
    // Others need search permission here, or nobody could not reach the folders below it and each
    // answer would be about this folder.
    ASSERT_EQ(chmod(f.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((f + "/open").c_str(), 0777), 0);
    // The mode given to mkdir is cut by the umask, so with the common 022 it would be 0755. The
    // chmod makes it 0777 whatever the umask.
    ASSERT_EQ(chmod((f + "/open").c_str(), 0777), 0);
    ASSERT_EQ(mkdir((f + "/closed").c_str(), 0755), 0);
    for (const char* name : {"open/roots.QfN", "open/shared.QfN", "open/locked.QfN", "closed/own.QfN"})
        folder.Write(name, "v1.00\r\n");
    // Mode bits alone would not stop root from writing, yet the table expects FileReadOnly for
    // root too: a file without write bits counts as read-only for whoever asks.
    ASSERT_EQ(chmod((f + "/open/locked.QfN").c_str(), 0444), 0);
    ASSERT_EQ(chmod((f + "/open/roots.QfN").c_str(), 0644), 0);
    ASSERT_EQ(chmod((f + "/open/shared.QfN").c_str(), 0666), 0);
    // Nobody owns this file and may write to it, but not to its folder, so the expected
    // FolderReadOnly shows that the folder's answer comes first.
    ASSERT_EQ(chown((f + "/closed/own.QfN").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(symlink("roots.QfN", (f + "/open/link.QfN").c_str()), 0);

    const RightsCase cases[] = {
        {"open/roots.QfN", ChoiceRights::FileReadOnly, ChoiceRights::Writable},
        {"open/link.QfN", ChoiceRights::FileReadOnly, ChoiceRights::Writable},
        {"open/shared.QfN", ChoiceRights::Writable, ChoiceRights::Writable},
        {"open/locked.QfN", ChoiceRights::FileReadOnly, ChoiceRights::FileReadOnly},
        {"open/new.QfN", ChoiceRights::Writable, ChoiceRights::Writable},
        {"closed/own.QfN", ChoiceRights::FolderReadOnly, ChoiceRights::Writable},
        {"closed/new.QfN", ChoiceRights::FolderReadOnly, ChoiceRights::Writable},
        {"gone/new.QfN", ChoiceRights::FolderReadOnly, ChoiceRights::FolderReadOnly},
    };
    for (const RightsCase& c : cases)
        EXPECT_EQ(RightsOfChoice(f + "/" + c.path), c.asRoot) << "as root: " << c.path;

    int answers[2];
    ASSERT_EQ(pipe(answers), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(answers[0]);
        // The order matters: groups and gid can be changed only while still root, so setuid comes
        // last. The failing setuid(0) proves that there is no way back.
        bool dropped = setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0 &&
                       geteuid() == Nobody && setuid(0) != 0;
        // One byte for the drop and one for each case: 8 cases make 9 bytes.
        char out[sizeof cases / sizeof cases[0] + 1];
        out[0] = dropped ? 'y' : 'n';
        for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
            out[i + 1] = static_cast<char>('0' + static_cast<int>(RightsOfChoice(f + "/" + cases[i].path)));
        ssize_t written = write(answers[1], out, sizeof out);
        // Leaves at once, so the child neither runs on into the parent's half of the test nor runs
        // exit handlers copied from it.
        _exit(written == static_cast<ssize_t>(sizeof out) ? 0 : 1);
    }
    // With this copy of the write end closed, a child that dies without writing gives the read an
    // end of file instead of blocking it for good.
    close(answers[1]);
    char in[sizeof cases / sizeof cases[0] + 1] = {};
    // So short a write to a pipe is not split, so one read gets the whole answer.
    ssize_t got = read(answers[0], in, sizeof in);
    close(answers[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof in));
    ASSERT_EQ(in[0], 'y') << "the child did not become nobody";
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(in[i + 1], '0' + static_cast<int>(cases[i].asNobody)) << "as nobody: " << cases[i].path;
}
