#pragma once
// The languages the options screen offers: the language files of the language folders, six to
// a page, each with its flag.
#include "common/LanguageFolders.h"

#include <string>
#include <vector>

inline constexpr int Tiles_Per_Page = 6;

// The file names (extension included) of the regular files named *.lng in the language folders,
// each name once, sorted without regard to case. Folders are left out; file permissions do not
// matter, since a language installed read-only for every user is still a language.
std::vector<std::string> Create_Lang_List(const Language_Folders& folders);

// ceil(languages / 6); 0 when there is none.
int Lang_Page_Count(size_t languages);

// The language name a list entry stands for: the file name without its ".lng".
std::string Lang_Name(const std::string& file_name);

// The languages shown on page p (from 1): at most six entries of the list.
std::vector<std::string> Lang_Page(const std::vector<std::string>& list, int page);

// The flag image for a language: <name>.bmp, else DefaultFlag.bmp, else nothing (empty); each
// the user's own when there is one, as with the language files.
std::string Flag_For(const Language_Folders& folders, const std::string& name);
