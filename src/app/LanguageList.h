#pragma once
// The languages the options screen offers: the language files in the LANGUAGE folder, six to a
// page, each with its flag.
#include <string>
#include <vector>

inline constexpr int Tiles_Per_Page = 6;

// The file names (extension included) of the regular files named *.lng in `language_dir`,
// sorted without regard to case. Folders are left out; file permissions do not matter, since a
// language installed read-only for every user is still a language.
std::vector<std::string> Create_Lang_List(const std::string& language_dir);

// ceil(languages / 6); 0 when there is none.
int Lang_Page_Count(size_t languages);

// The language name a list entry stands for: the file name without its ".lng".
std::string Lang_Name(const std::string& file_name);

// The languages shown on page p (from 1): at most six entries of the list.
std::vector<std::string> Lang_Page(const std::vector<std::string>& list, int page);

// The flag image for a language: <name>.bmp, else DefaultFlag.bmp, else nothing (empty).
std::string Flag_For(const std::string& language_dir, const std::string& name);
