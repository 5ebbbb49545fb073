// What the fuzz targets share: a temporary folder of their own for the files a loader reads
// from a path, and a way to stop with a message when a target finds a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/temp_folder.h"

// A folder for this process alone, made at the first call and removed with everything in it
// when the process ends normally (fuzz/run.sh puts it on /dev/shm, so a run writes no disk).
const TempFolder& FuzzFolder();
// Writes the bytes to a file of that folder, replacing it, and returns its path.
std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size);

// Reports what broke and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void FuzzFailure(const char* what);
inline void FuzzCheck(bool holds, const char* what) {
    if (!holds) FuzzFailure(what);
}
