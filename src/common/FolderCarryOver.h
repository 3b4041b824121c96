#pragma once
// Filling a new folder with what an old one holds, for a folder that is replaced whole while
// only some of its files change: nothing else of the user's in it may get lost.
#include <string>
#include <sys/stat.h>
#include <vector>

// Gives folder `to` everything folder `from` holds but the names in `skip`: hard links to the
// files, or copies where the file system has no hard links, symbolic links made anew, and
// folders rebuilt the same way. Everything made is on the disk when it returns. `from_path`
// names `from` in messages. Throws FileError naming what could not be kept.
void Carry_Over(int from, int to, const std::vector<std::string>& skip,
                const std::string& from_path);

// Gives the open file or folder `fd` the permissions of `st` and, where the program may, its
// owner and group. Returns 0, or -1 with errno set when the permissions could not be set.
int Match_Owner_And_Mode(int fd, const struct stat& st);
