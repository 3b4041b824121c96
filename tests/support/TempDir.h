/*
 * Makes a unique folder with mkdtemp in the system temporary directory, writes and reads files by
 * name inside it, and deletes the whole tree when destroyed.
 */
#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct TempDir {
    std::string path;
    TempDir()
    {
        // mkdtemp replaces the six X's in place, so the template must be a writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "cfgtest.XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const
    {
        // Parent folders are made first, so a name such as "a/b.txt" can be written.
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
