#pragma once
// The parameter screen's confirmation checks run on a ParGen.xml as it is, for tools that check a
// project without the screen.
#include <optional>
#include <string>

// The message the parameter screen would show if it were opened on `path` and confirmed
// unchanged, in the catalogue's current language; nothing when every check passes. A missing
// file is checked as the defaults the screen would show. Throws FileError when the file cannot be
// read or is not well-formed.
std::optional<std::string> Check_Parameter_File(const std::string& path);
