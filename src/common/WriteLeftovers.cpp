/*
 * Gives the writer's temporary entries names of a fixed shape and clears away those a killed
 * writer left. Leftover_Name builds a prefix from the target and kind, then adds six random
 * letters or digits, and Has_Prefix_And_Tail accepts exactly that shape. Remove_Leftovers lists
 * the folder and picks out entries of either kind plus regular files named like the mkstemp
 * temporaries. It passes over any that another process holds with an flock and removes the rest
 * with Remove_Tree. Restore_Previous_Folder acts only when the target name is absent.
 * Hold_While_Open takes the lock that Held_By_Running_Writer probes for.
 */
#include "common/WriteLeftovers.h"

#include "common/WriteSteps.h"

#include <cctype>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t Random_Chars = 6;

bool Random_Tail(std::string_view s)
{
    if (s.size() != Random_Chars) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Prefix(std::string_view target, const char* kind)
{
    return "." + std::string(target) + ".cfg5210-" + kind + "-";
}

bool Has_Prefix_And_Tail(std::string_view entry, const std::string& prefix)
{
    // The length test comes first, so the string scans only run on candidates: for target "a" and
    // kind "new" the prefix is 15 characters, so only a 21-character entry can match.
    return entry.size() == prefix.size() + Random_Chars && entry.starts_with(prefix) &&
           Random_Tail(entry.substr(prefix.size()));
}

// What mkstemp made of "T.tmpXXXXXX" before the writer had names of its own.
bool Is_Earlier_Temporary(int dir, std::string_view entry, std::string_view target)
{
    std::string prefix = std::string(target) + ".tmp";
    if (!Has_Prefix_And_Tail(entry, prefix)) return false;
    struct stat st;
    return ::fstatat(dir, std::string(entry).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(st.st_mode);
}

std::vector<std::string> Names_In(int dir)
{
    // An unreadable folder gives an empty list, so tidying then does nothing instead of failing.
    return List_Folder(dir).value_or(std::vector<std::string>{});
}

bool Held_By_Running_Writer(int dir, const std::string& name)
{
    Unique_Fd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // O_NONBLOCK keeps a FIFO with a matching name from blocking the open. Only EWOULDBLOCK counts
    // as held, so an entry that cannot be opened is treated as free. A lock this call does get is
    // released when fd closes on return.
    return fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Unlike Folder_Exists this looks inside the open folder and does not follow a link: a link
// that happens to carry the name of one of our leftovers is the user's and is never removed.
bool Is_Folder(int dir, const std::string& name)
{
    struct stat st;
    return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string Leftover_Name(std::string_view target, const char* kind)
{
    // The generator is seeded once per process with the process id mixed in. A name that already
    // exists is handled by the EEXIST retry in Make_With_Leftover_Name.
    static std::mt19937_64 random{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    std::string name = Prefix(target, kind);
    for (size_t i = 0; i < Random_Chars; ++i) name += Alphabet[random() % Alphabet.size()];
    return name;
}

bool Is_Leftover_Of(std::string_view entry, std::string_view target, const char* kind)
{
    // With nullptr the function recurses once for each of the two kinds.
    if (kind != nullptr) return Has_Prefix_And_Tail(entry, Prefix(target, kind));
    return Is_Leftover_Of(entry, target, Leftover_New) ||
           Is_Leftover_Of(entry, target, Leftover_Old);
}

// A failure is ignored, and the lock ends when the descriptor is closed.
void Hold_While_Open(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

void Remove_Tree(int dir, const char* name)
{
    // The entry is first removed as a non-folder. Linux reports a folder with EISDIR and POSIX
    // with EPERM, and any other error leaves the entry for the next tidying.
    if (write_step::Remove(dir, name, false) == 0 || (errno != EISDIR && errno != EPERM)) return;
    // O_NOFOLLOW means a link put in place of the folder is not entered.
    Unique_Fd sub(::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!sub.valid()) return;
    // A copy of a folder without write permission could not be emptied otherwise.
    write_step::Set_Mode(sub.get(), 0700);
    // Recursion goes one level per nesting level of the copied tree.
    for (const std::string& entry : Names_In(sub.get())) Remove_Tree(sub.get(), entry.c_str());
    write_step::Remove(dir, name, true);
}

void Remove_Leftovers(int dir, const std::string& target)
{
    for (const std::string& entry : Names_In(dir)) {
        bool ours =
            Is_Leftover_Of(entry, target, nullptr) || Is_Earlier_Temporary(dir, entry, target);
        if (ours && !Held_By_Running_Writer(dir, entry)) Remove_Tree(dir, entry.c_str());
    }
}

bool Restore_Previous_Folder(int dir, const std::string& name)
{
    struct stat st;
    // Restores only when the name is truly missing (ENOENT); an existing entry or any other stat
    // error leaves everything alone.
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return false;
    for (const std::string& entry : Names_In(dir)) {
        if (!Is_Leftover_Of(entry, name, Leftover_Old) || !Is_Folder(dir, entry)) continue;
        if (Held_By_Running_Writer(dir, entry)) continue;
        // The first rename that succeeds ends the search; a failed one moves on to the next
        // candidate.
        if (write_step::Rename(dir, entry.c_str(), dir, name.c_str()) == 0) return true;
    }
    return false;
}
