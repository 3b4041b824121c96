/*
 * Copies a folder's contents into another, one entry at a time, for a folder rebuilt beside the
 * old one. Carry_Over lists the source and passes each name not skipped to Carry_Entry.
 * Carry_Entry hard-links what it can; where linking fails, it copies regular files and recreates
 * symbolic links. For a subfolder it makes a new one and recurses through Carry_Over with an empty
 * skip list, so the skipped names count only at the top.
 */
#include "common/FolderCarryOver.h"

#include "common/WriteSteps.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr File_Text Cannot_Keep = File_Text::Cannot_Keep;

void Carry_Entry(int from, int to, const std::string& name, const std::string& path);

Unique_Fd Open_Folder_At(int dir, const std::string& name)
{
    return Unique_Fd(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

void Copy_File(int from, int to, const std::string& name, const struct stat& st,
               const std::string& path)
{
    // With O_NOFOLLOW the open fails, rather than copying what the link leads to, if the name has
    // meanwhile become a symbolic link.
    Unique_Fd in(::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!in.valid()) Throw_Write_Error(Cannot_Keep, path, errno);
    Unique_Fd out(write_step::Create(to, name.c_str(), 0600));
    if (!out.valid()) Throw_Write_Error(Cannot_Keep, path, errno);
    if (write_step::Copy_All(in.get(), out.get()) != 0) Throw_Write_Error(Cannot_Keep, path, errno);
    // The copy takes the original's access and modification times. This is best effort, since the
    // result of futimens is not checked.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out.get(), times);
    if (Match_Owner_And_Mode(out.get(), st) != 0 || write_step::Sync(out.get()) != 0)
        Throw_Write_Error(Cannot_Keep, path, errno);
}

void Copy_Symlink(int from, int to, const std::string& name, const std::string& path)
{
    std::string target(4096, '\0');
    // readlinkat writes no terminating null, so the string is cut to the n bytes it returned.
    ssize_t n = ::readlinkat(from, name.c_str(), target.data(), target.size());
    if (n < 0) Throw_Write_Error(Cannot_Keep, path, errno);
    target.resize(static_cast<size_t>(n));
    if (write_step::Symlink(target.c_str(), to, name.c_str()) != 0)
        Throw_Write_Error(Cannot_Keep, path, errno);
}

void Carry_Folder(int from, int to, const std::string& name, const struct stat& st,
                  const std::string& path)
{
    // Made 0700 so it can be entered and filled whatever the original's permissions are; those are
    // copied at the end.
    if (write_step::Make_Folder(to, name.c_str(), 0700) != 0)
        Throw_Write_Error(Cannot_Keep, path, errno);
    Unique_Fd in = Open_Folder_At(from, name);
    Unique_Fd out = Open_Folder_At(to, name);
    if (!in.valid() || !out.valid()) Throw_Write_Error(Cannot_Keep, path, errno);
    Carry_Over(in.get(), out.get(), {}, path);
    // Permissions last: a folder without write permission could not have been filled.
    if (Match_Owner_And_Mode(out.get(), st) != 0 || write_step::Sync(out.get()) != 0)
        Throw_Write_Error(Cannot_Keep, path, errno);
}

void Carry_Entry(int from, int to, const std::string& name, const std::string& path)
{
    struct stat st;
    if (::fstatat(from, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;  // removed meanwhile
        Throw_Write_Error(Cannot_Keep, path, errno);
    }
    if (S_ISDIR(st.st_mode)) return Carry_Folder(from, to, name, st, path);
    // A hard link keeps every kind of file, a symbolic link included, exactly as it is.
    if (write_step::Link(from, name.c_str(), to, name.c_str()) == 0) return;
    // The link's reason is kept for the kinds with no fallback, such as named pipes, devices and
    // sockets.
    int err = errno;
    if (S_ISREG(st.st_mode)) return Copy_File(from, to, name, st, path);
    if (S_ISLNK(st.st_mode)) return Copy_Symlink(from, to, name, path);
    Throw_Write_Error(Cannot_Keep, path, err);
}

}  // namespace

void Carry_Over(int from, int to, const std::vector<std::string>& skip,
                const std::string& from_path)
{
    auto names = List_Folder(from);
    if (!names) Throw_Write_Error(Cannot_Keep, from_path, errno);
    for (const std::string& name : *names) {
        if (std::find(skip.begin(), skip.end(), name) != skip.end()) continue;
        // Paths only feed messages. For example, from_path "cfg" and name "a" give "cfg/a", and an
        // entry b inside that folder gives "cfg/a/b".
        Carry_Entry(from, to, name, from_path + "/" + name);
    }
}

int Match_Owner_And_Mode(int fd, const struct stat& st)
{
    // Only the superuser may give a file away; everyone else keeps what they make.
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
        write_step::Set_Owner(fd, st.st_uid, st.st_gid);
    // The mask 07777 keeps the permission, set-id and sticky bits, so st_mode 0100644 gives 0644.
    // The mode is set after the owner because a change of owner can clear the set-user-ID and
    // set-group-ID bits. A failed owner change is not reported.
    return write_step::Set_Mode(fd, st.st_mode & 07777);
}
