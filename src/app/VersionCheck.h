#pragma once
// Asks the maker's server whether a newer configurator is out.
#include <string>
#include <string_view>

// The version number of a text like "VER. 1.002": the part after the first blank (or the whole
// text when there is none), trimmed, read as its 1st, 3rd, 4th and 5th characters, so "1.002"
// gives 1002. -1 when those characters are not a number. Characters that are missing are left
// out, so "VER. 1" gives 1.
int Conv_Version(std::string_view Ver_str);

// Whether the server's answer names a version above this configurator's own. An empty answer or
// "VER. 0.000" (the server's way of saying it knows no version) and answers that are not a
// version never are.
bool Version_Is_Newer(std::string_view answer);

// The body of one GET of `url`, or "" when the server cannot be reached, does not answer within
// a few seconds, answers with an HTTP error or sends more than Version_Answer_Limit bytes.
std::string Fetch_Version_Answer(const std::string& url);

// The largest answer Fetch_Version_Answer accepts; the real one is a dozen bytes.
inline constexpr size_t Version_Answer_Limit = 64 * 1024;

// Asks the maker's server (Version_Query_Address) and tells whether it offers a newer version.
// Blocks for at most a few seconds.
bool Check_Version();
