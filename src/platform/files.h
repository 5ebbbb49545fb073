// Whole-file reading and writing, and the few path facts the game needs.
#pragma once

#include <cstddef>
#include <string>

// What ReadFileBytes takes at most unless told otherwise: far above any file the game reads.
constexpr size_t MaxReadFileBytes = size_t{64} << 20;

// Reads the whole file into `out` when it is a regular file (links followed) of at most maxBytes
// bytes. Anything else gives false and an empty `out`: a missing file, a folder, a device, a
// pipe or a socket (never opened for long or waited on), a larger file, or a read error.
bool ReadFileBytes(const std::string& path, std::string& out, size_t maxBytes = MaxReadFileBytes);

// Gives the file the content `bytes`, whole, and reports whether it did. Nothing changes when it
// reports false. See docs/saving.md.
// - Allowed exactly when this user may write the existing file, or create a new one in its
//   folder, whoever owns either. A file with no write bit in its mode is read-only, root
//   included. Refused for a target that is not a regular file.
// - A link is written through: the file at the end of its chain of links gets the content, in
//   that file's own folder, and the links stay as they are (a dangling link creates its file).
// - An existing file is replaced by a new one with its owner, group, mode, ACL and other extended
//   attributes, where all of them can be given to the new file and the folder lets this user
//   create one: either the new content is there whole or the old file is untouched, and the
//   folder's entry is on the disk when this returns true. Otherwise it is rewritten in place and
//   keeps all of them, which is not atomic (a crash part way leaves a mix of the two contents).
// - A new file gets the usual permissions of the user's umask (and the folder's default ACL).
// - A replacement goes through an unnamed temporary file that is named only just before it
//   replaces the target (a named one where the file system has no unnamed files), with a short
//   hidden name of the program's own form. A write killed before that leaves nothing; a
//   temporary file a killed write left is removed by this user's next write in that folder.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
bool IsDirectory(const std::string& path);
bool FileExists(const std::string& path);

// The folder of the running executable, without a final "/" (except for the root).
std::string ProgramFolder();
// Tests point the program at a folder of their own.
void SetProgramFolder(const std::string& folder);

// Test seams of WriteFileAtomic: a function called at each step of a replacement (a test ends the
// process there to stand for a kill at that moment), and a switch to named temporary files, as on
// a file system without unnamed ones.
enum class AtomicWriteStep {
    ContentWritten,  // the whole content is in the temporary file, on the disk
    TemporaryNamed,  // the temporary file has its name beside the target, not yet renamed
};
struct AtomicWriteTestHooks {
    void (*AtStep)(AtomicWriteStep) = nullptr;
    bool NamedTemporaryOnly = false;
};
void SetAtomicWriteTestHooks(const AtomicWriteTestHooks& hooks);
