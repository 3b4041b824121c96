#pragma once
// Everything that may stand at a path in place of a readable file, and what a message about it
// says.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

struct Hostile {
    const char* what;
    void (*make)(const std::string& path);
    const char* cause;
};

inline const Hostile Hostile_Files[] = {
    {"dangling link", [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); },
     "link to a missing file"},
    {"FIFO", [](const std::string& p) { EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "named pipe"},
    {"link to /dev/zero",
     [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }, "device"},
    {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "folder"},
};
