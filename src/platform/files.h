// Whole-file reading and writing, and the few path facts the game needs.
#pragma once

#include <string>

// Reads the whole file; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& out);
// Writes the bytes to a temporary file beside `path`, then renames it over `path`: either the
// new content is there whole or the old file is untouched. False when any step failed.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
bool IsDirectory(const std::string& path);
bool FileExists(const std::string& path);

// The folder of the running executable, without a final "/" (except for the root).
std::string ProgramFolder();
// Tests point the program at a folder of their own.
void SetProgramFolder(const std::string& folder);
