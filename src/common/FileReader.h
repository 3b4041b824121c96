#pragma once
// Reading the files the product is handed, and asking what is there. Only regular files are
// read: a named pipe would block the reader, a device may never end, so both are refused before
// a single byte is read. Failures throw FileError naming the file and the cause.
#include <cstddef>
#include <string>

bool File_Exists(const std::string& path);
bool Folder_Exists(const std::string& path);

// Whether a file the project may do without is there. False only when nothing at all stands at
// `path`; true for a regular file (or a link to one). Anything else is there but unusable and
// throws FileError: a link that leads nowhere, a named pipe, a device, a folder, a path through a
// file, a folder that may not be searched. Every reader of an optional file asks this, so a file
// that cannot be read never passes for a missing one.
bool Project_File_Present(const std::string& path);

// The most any text file the product reads may hold (project, settings, language, job and CSV
// files): far beyond what any of them reaches, yet a bound on the memory a read may take.
inline constexpr size_t Text_File_Limit = size_t(64) << 20;

// Reads a whole regular file of at most `limit` bytes; throws FileError when it cannot be read,
// is no regular file or holds more.
std::string Read_File(const std::string& path, size_t limit = Text_File_Limit);

// Throws FileError "<doing>: <why>" unless `path` is a folder (or a link to one); the reason says
// what stands there instead, e.g. "\"x/bin\" is a file, not a folder". `doing` is a sentence of
// the caller's, such as "Cannot write the files".
void Require_Folder(const std::string& path, const std::string& doing);
