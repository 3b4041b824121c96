#pragma once
// For targets whose readers take a path: a folder of the process's own, and a quick way to put
// the input's bytes into a file there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// Made at the first use and removed with everything in it when the process ends normally; in
// memory when /dev/shm is there, since every run writes at least one file.
class Fuzz_Folder_Owner {
public:
    Fuzz_Folder_Owner()
    {
        namespace fs = std::filesystem;
        path_ = (fs::is_directory("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                "/cfgfuzz.XXXXXX";
        if (!mkdtemp(path_.data())) std::abort();
    }
    ~Fuzz_Folder_Owner() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

inline const std::string& Fuzz_Folder()
{
    static const Fuzz_Folder_Owner owner;
    return owner.Path();
}

inline std::string Fuzz_File(const std::string& name) { return Fuzz_Folder() + "/" + name; }

inline void Put_File(const std::string& path, std::string_view bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !written) std::abort();
}
