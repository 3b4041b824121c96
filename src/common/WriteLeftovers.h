#pragma once
// The names the writer gives its own temporary files and folders, and the tidying of those that
// a killed writer left behind. Beside a target "T" they are ".T.cfg5210-new-XXXXXX" for what is
// being written and ".T.cfg5210-old-XXXXXX" for the previous version while it is still needed;
// no user picks such names, so tidying them away never takes a file of the user's. A writer
// holds an flock on each of its own while it runs, and tidying passes over those that are held,
// so a second program writing the same target does not lose its files to the first.
#include <cerrno>
#include <string>
#include <string_view>

inline constexpr const char* Leftover_New = "new";
inline constexpr const char* Leftover_Old = "old";

// A fresh name of that kind for `target`, random in its last six characters.
std::string Leftover_Name(std::string_view target, const char* kind);

// Whether `entry` is a name Leftover_Name gives `target`; kind nullptr stands for either kind.
bool Is_Leftover_Of(std::string_view entry, std::string_view target, const char* kind);

// Calls make(name) with fresh names until it fails with anything but EEXIST; returns its result
// and leaves the name it used in `name`.
template <class Make>
int Make_With_Leftover_Name(std::string_view target, const char* kind, std::string& name,
                            Make make);

// Marks an open file or folder of the writer's own as in use until the descriptor is closed.
void Hold_While_Open(int fd);

// Removes `name` in `dir` with all it holds, never following a symbolic link. Errors are left
// for the next tidying.
void Remove_Tree(int dir, const char* name);

// Removes the writer's leftovers beside `target` that no running writer holds, and the temporary
// files "T.tmpXXXXXX" that earlier versions of this program left.
void Remove_Leftovers(int dir, const std::string& target);

// Where a killed writer had renamed folder `name` away and not yet put its replacement in place,
// renames the previous folder back. Returns whether it did.
bool Restore_Previous_Folder(int dir, const std::string& name);

template <class Make>
int Make_With_Leftover_Name(std::string_view target, const char* kind, std::string& name, Make make)
{
    for (;;) {
        name = Leftover_Name(target, kind);
        int r = make(name);
        if (r >= 0 || errno != EEXIST) return r;
    }
}
