// Whether a file chosen in a file dialog may be written by this user, as both of the game's
// dialogs require of the file they return: the file, when it is there, must be writable, and its
// folder must let this user create files.
#pragma once

#include <string>

enum class ChoiceRights {
    Writable,        // the file may be written, and files may be made beside it
    FileReadOnly,    // the file is there and this user may not write it
    FolderReadOnly,  // this user may not make files in its folder (or the folder is not there)
};

// Asks the system for this user's own rights (effective ids, access lists and read-only mounts
// included), following links. A file with no write bit at all is read-only for every user.
ChoiceRights RightsOfChoice(const std::string& path);
