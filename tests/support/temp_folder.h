// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Writes raw bytes to a file of the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The file's bytes, empty when it cannot be read.
    std::string Read(const std::string& name) const;

private:
    std::string path_;
};
