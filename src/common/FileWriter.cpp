#include "common/FileWriter.h"

#include "common/FileError.h"
#include "common/WriteLeftovers.h"
#include "common/WriteSteps.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr File_Text Cannot_Write = File_Text::Cannot_Write_File;

// A file to be written: its folder, held open, and its name there.
struct Target {
    std::string path;  // as the caller gave it, for messages
    std::string name;
    Unique_Fd dir;
    bool exists = false;
    mode_t mode = 0;  // what the new content gets
};

// New content, written and on the disk, that does not have the target's name yet. While it has
// no name (O_TMPFILE) a kill leaves nothing behind; where it has one, the name is the writer's
// own, so the next write of the target tidies it away.
struct Pending {
    Unique_Fd fd;
    std::string name;  // empty while unnamed
};

// A second name for a target's previous content, kept until the new content is in place.
struct Previous {
    Unique_Fd hold;
    std::string name;  // empty when the target did not exist
};

Target Open_Target(const std::string& path)
{
    Target t;
    t.path = path;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "."
                         : slash == 0               ? "/"
                                                    : path.substr(0, slash);
    t.name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (t.name.empty() || t.name == "." || t.name == "..")
        Throw_Write_Error(Cannot_Write, path, EISDIR);
    t.dir = Unique_Fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!t.dir.valid()) Throw_Write_Error(Cannot_Write, path, errno);
    struct stat st;
    t.exists = ::fstatat(t.dir.get(), t.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (t.exists && S_ISDIR(st.st_mode)) Throw_Write_Error(Cannot_Write, path, EISDIR);
    t.mode = t.exists && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : New_File_Mode();
    return t;
}

// Unnamed files are named through /proc, so without /proc they cannot be used.
bool Unnamed_Files_Possible()
{
    static const bool possible = ::access("/proc/self/fd", X_OK) == 0;
    return possible;
}

Unique_Fd Open_New(const Target& t, const char* kind, std::string& name)
{
    if (Unnamed_Files_Possible()) {
        int fd = write_step::Open_Unnamed(t.dir.get(), 0600);
        // Older kernels and some file systems refuse O_TMPFILE with one of these.
        if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return Unique_Fd(fd);
    }
    return Unique_Fd(Make_With_Leftover_Name(t.name, kind, name, [&](const std::string& n) {
        return write_step::Create(t.dir.get(), n.c_str(), 0600);
    }));
}

void Discard(const Target& t, Pending& p)
{
    if (!p.name.empty()) write_step::Remove(t.dir.get(), p.name.c_str(), false);
    p.name.clear();
}

// `fill` writes the content and returns 0, or -1 with errno set.
template <class Fill>
Pending Write_Pending(const Target& t, const char* kind, Fill fill)
{
    Pending p;
    p.fd = Open_New(t, kind, p.name);
    if (!p.fd.valid()) Throw_Write_Error(Cannot_Write, t.path, errno);
    Hold_While_Open(p.fd.get());
    if (fill(p.fd.get()) != 0 || write_step::Set_Mode(p.fd.get(), t.mode) != 0 ||
        write_step::Sync(p.fd.get()) != 0) {
        int err = errno;
        Discard(t, p);
        Throw_Write_Error(Cannot_Write, t.path, err);
    }
    return p;
}

Pending Write_Pending(const Target& t, std::string_view bytes)
{
    return Write_Pending(t, Leftover_New, [&](int fd) { return write_step::Write_All(fd, bytes); });
}

Pending Copy_Of_Target(const Target& t)
{
    Unique_Fd in(::openat(t.dir.get(), t.name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid()) Throw_Write_Error(Cannot_Write, t.path, errno);
    return Write_Pending(t, Leftover_Old,
                         [&](int fd) { return write_step::Copy_All(in.get(), fd); });
}

// Gives an unnamed pending file a name of the writer's own.
int Name_Pending(const Target& t, Pending& p, const char* kind)
{
    if (!p.name.empty()) return 0;
    int r = Make_With_Leftover_Name(t.name, kind, p.name, [&](const std::string& n) {
        return write_step::Name_Unnamed(p.fd.get(), t.dir.get(), n.c_str());
    });
    if (r != 0) p.name.clear();
    return r;
}

// Returns 0, or -1 with errno set and the target untouched.
int Put_In_Place(const Target& t, Pending& p)
{
    // A target that does not exist yet is created whole by naming the unnamed file after it.
    if (p.name.empty() && !t.exists &&
        write_step::Name_Unnamed(p.fd.get(), t.dir.get(), t.name.c_str()) == 0)
        return 0;
    if (Name_Pending(t, p, Leftover_New) != 0) return -1;
    if (write_step::Rename(t.dir.get(), p.name.c_str(), t.dir.get(), t.name.c_str()) != 0)
        return -1;
    p.name.clear();
    return 0;
}

// A hard link where the file system has them; otherwise a copy, since without a copy a failure
// after the target was replaced could not put the previous content back.
Previous Keep_Previous(const Target& t)
{
    Previous prev;
    if (!t.exists) return prev;
    int r = Make_With_Leftover_Name(t.name, Leftover_Old, prev.name, [&](const std::string& n) {
        return write_step::Link(t.dir.get(), t.name.c_str(), t.dir.get(), n.c_str());
    });
    if (r == 0) {
        prev.hold =
            Unique_Fd(::openat(t.dir.get(), prev.name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (prev.hold.valid()) Hold_While_Open(prev.hold.get());
        return prev;
    }
    Pending copy = Copy_Of_Target(t);
    if (Name_Pending(t, copy, Leftover_Old) != 0) Throw_Write_Error(Cannot_Write, t.path, errno);
    prev.name = copy.name;
    prev.hold = std::move(copy.fd);
    return prev;
}

void Drop_Previous(const Target& t, Previous& prev)
{
    if (!prev.name.empty()) write_step::Remove(t.dir.get(), prev.name.c_str(), false);
    prev.name.clear();
}

// Puts the previous content of the first `count` targets back after a later one failed. Where
// that fails too, the previous content stays under its second name rather than being removed.
void Roll_Back(std::vector<Target>& targets, std::vector<Previous>& prevs, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const Target& t = targets[i];
        if (prevs[i].name.empty())
            write_step::Remove(t.dir.get(), t.name.c_str(), false);  // it did not exist before
        else
            write_step::Rename(t.dir.get(), prevs[i].name.c_str(), t.dir.get(), t.name.c_str());
        prevs[i].name.clear();
    }
}

}  // namespace

void Write_File_Replacing(const std::string& path, std::string_view bytes)
{
    Write_Files_Together({{path, bytes}});
}

void Write_Files_Together(const std::vector<std::pair<std::string, std::string_view>>& files,
                          Write_Durability durability)
{
    std::vector<Target> targets;
    for (const auto& file : files) targets.push_back(Open_Target(file.first));
    for (const Target& t : targets) Remove_Leftovers(t.dir.get(), t.name);
    std::vector<Pending> pending;
    std::vector<Previous> prevs(targets.size());
    try {
        for (size_t i = 0; i < targets.size(); ++i)
            pending.push_back(Write_Pending(targets[i], files[i].second));
        // A single file is replaced in one rename and needs nothing to roll back to.
        if (targets.size() > 1)
            for (size_t i = 0; i < targets.size(); ++i) prevs[i] = Keep_Previous(targets[i]);
    } catch (...) {
        for (size_t i = 0; i < pending.size(); ++i) Discard(targets[i], pending[i]);
        for (size_t i = 0; i < targets.size(); ++i) Drop_Previous(targets[i], prevs[i]);
        throw;
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        if (Put_In_Place(targets[i], pending[i]) == 0) continue;
        int err = errno;
        Roll_Back(targets, prevs, i);
        for (size_t j = i; j < targets.size(); ++j) Discard(targets[j], pending[j]);
        for (size_t j = 0; j < targets.size(); ++j) Drop_Previous(targets[j], prevs[j]);
        Throw_Write_Error(Cannot_Write, targets[i].path, err);
    }
    for (size_t i = 0; i < targets.size(); ++i) Drop_Previous(targets[i], prevs[i]);
    if (durability == Write_Durability::Synced)
        for (const Target& t : targets) write_step::Sync(t.dir.get());
}
