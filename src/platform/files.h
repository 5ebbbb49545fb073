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

// Replaces the file's content with `bytes`: either the new content is there whole or the old
// file is untouched, and the folder's entry is on the disk when this returns true.
// - A link is written through: the file at the end of its chain of links gets the content, in
//   that file's own folder, and the links stay as they are (a dangling link creates its file).
// - An existing file keeps its mode, and its owner and group where this user may give them; a
//   new file gets the usual permissions of the user's umask.
// - Refused, with nothing changed, for a target that is not a regular file and for a read-only
//   one (no write bit in its mode, whoever runs the program).
// - The content goes into an unnamed temporary file that is named only just before it replaces
//   the target (a named one where the file system has no unnamed files). A write killed before
//   that leaves nothing; a temporary name a killed write left is removed by the next write of
//   the same file.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
bool IsDirectory(const std::string& path);
bool FileExists(const std::string& path);

// The folder of the running executable, without a final "/" (except for the root).
std::string ProgramFolder();
// Tests point the program at a folder of their own.
void SetProgramFolder(const std::string& folder);

// Test seams of WriteFileAtomic: a function called at each step (a test ends the process there
// to stand for a kill at that moment), and a switch to named temporary files, as on a file
// system without unnamed ones.
enum class AtomicWriteStep {
    ContentWritten,  // the whole content is in the temporary file, on the disk
    TemporaryNamed,  // the temporary file has its name beside the target, not yet renamed
};
struct AtomicWriteTestHooks {
    void (*AtStep)(AtomicWriteStep) = nullptr;
    bool NamedTemporaryOnly = false;
};
void SetAtomicWriteTestHooks(const AtomicWriteTestHooks& hooks);
