#pragma once
// Where language files and their flags are looked for. An installed copy ships its languages
// with the programs, where the user cannot write, and lets each user add or replace languages in
// a folder of their own; a portable copy keeps both in one folder beside the programs.
#include <string>
#include <utility>
#include <vector>

struct Language_Folders {
    std::string user;     // the user's own files; a file here wins over a shipped one of its name
    std::string shipped;  // the files installed with the programs

    Language_Folders() = default;
    // One folder that is both: a portable copy, or a test's folder of languages.
    Language_Folders(std::string one) : user(one), shipped(std::move(one)) {}
    Language_Folders(std::string user_dir, std::string shipped_dir)
        : user(std::move(user_dir)), shipped(std::move(shipped_dir)) {}

    // The folders to look in, the user's first, each once.
    std::vector<std::string> In_Order() const;

    // The path of the regular file `file_name` in the first folder that holds one; empty when
    // neither does.
    std::string Find(const std::string& file_name) const;
};
