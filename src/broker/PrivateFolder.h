#pragma once
// A folder only this user can enter, for secrets a library wants as files (certificates, keys,
// passwords). It and everything in it are removed when the object goes, however the work ended.
#include <string>
#include <string_view>

class Private_Folder {
public:
    // A new folder with mode 0700 in the system's temporary folder ($TMPDIR or /tmp). Throws
    // FileError when it cannot be made.
    Private_Folder();
    ~Private_Folder();
    Private_Folder(const Private_Folder&) = delete;
    Private_Folder& operator=(const Private_Folder&) = delete;

    const std::string& Path() const { return path_; }

    // Writes a new file `name` with mode 0600 and returns its path. Throws FileError.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};
