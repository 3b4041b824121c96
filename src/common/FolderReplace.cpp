// Replace_Files_In_Folder: files that must change together are written into a new folder, which
// then takes the old folder's place in one step.
#include "common/FileWriter.h"

#include "common/FileError.h"
#include "common/FileReader.h"
#include "common/FileTexts.h"
#include "common/FolderCarryOver.h"
#include "common/WriteLeftovers.h"
#include "common/WriteSteps.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace {

constexpr File_Text Cannot_Write_To = File_Text::Cannot_Write_To_Folder;
constexpr File_Text Cannot_Write = File_Text::Cannot_Write_File;

using Files = std::vector<std::pair<std::string, std::string_view>>;

// The folder's parent, held open, and the folder's name in it.
struct Place {
    std::string path;  // as the caller gave it, for messages
    Unique_Fd parent;
    std::string name;
};

// Follows symbolic links at the end of `p` even where the last one leads nowhere, which is what
// a kill between two renames leaves of a linked folder.
std::filesystem::path Follow_Links(std::filesystem::path p)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = (target.is_absolute() ? target : p.parent_path() / target).lexically_normal();
        if (!p.has_filename()) p = p.parent_path();
    }
    return p;
}

// A folder that is a symbolic link is replaced where it leads, so that the link stays.
Place Locate(const std::string& folder)
{
    namespace fs = std::filesystem;
    fs::path p = fs::path(folder).lexically_normal();
    if (!p.has_filename()) p = p.parent_path();
    p = Follow_Links(p);
    Place place;
    place.path = folder;
    place.name = p.filename().string();
    if (place.name.empty() || place.name == "." || place.name == "..")
        Throw_Write_Error(Cannot_Write_To, folder, EINVAL);
    std::string parent = p.has_parent_path() ? p.parent_path().string() : ".";
    place.parent = Unique_Fd(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!place.parent.valid()) Throw_Write_Error(Cannot_Write_To, folder, errno);
    return place;
}

Unique_Fd Open_Folder(const Place& place, const std::string& name)
{
    return Unique_Fd(::openat(place.parent.get(), name.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Another file system mounted on the folder cannot be swapped with a folder beside it.
void Refuse_Mount_Point(const Place& place, const struct stat& old_st)
{
    struct stat parent_st;
    if (::fstat(place.parent.get(), &parent_st) != 0)
        Throw_Write_Error(Cannot_Write_To, place.path, errno);
    if (parent_st.st_dev != old_st.st_dev)
        throw FileError(File_Message(File_Text::Folder_Is_Mount_Point, {place.path}));
}

// The permissions each new file gets: those of the file it replaces, or those of a new file.
std::vector<mode_t> Check_Targets(const Place& place, int old, const Files& files)
{
    std::vector<mode_t> modes;
    for (const auto& [name, bytes] : files) {
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
            throw std::invalid_argument("not a plain file name: \"" + name + "\"");
        struct stat st;
        bool exists = ::fstatat(old, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (exists && S_ISDIR(st.st_mode))
            Throw_Write_Error(Cannot_Write, place.path + "/" + name, EISDIR);
        modes.push_back(exists && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : New_File_Mode());
    }
    return modes;
}

void Write_New_File(int dir, const std::string& name, std::string_view bytes, mode_t mode,
                    const std::string& path)
{
    Unique_Fd fd(write_step::Create(dir, name.c_str(), 0600));
    if (!fd.valid() || write_step::Write_All(fd.get(), bytes) != 0 ||
        write_step::Set_Mode(fd.get(), mode) != 0 || write_step::Sync(fd.get()) != 0)
        Throw_Write_Error(Cannot_Write, path, errno);
}

// Fills the new folder and puts everything in it on the disk, so that once it has taken the old
// folder's place a power cut cannot take its content away. Returns it open and held.
Unique_Fd Fill(const Place& place, int old, const struct stat& old_st, const std::string& fresh,
               const Files& files, const std::vector<mode_t>& modes)
{
    Unique_Fd fd = Open_Folder(place, fresh);
    if (!fd.valid()) Throw_Write_Error(Cannot_Write_To, place.path, errno);
    Hold_While_Open(fd.get());
    std::vector<std::string> skip;
    for (const auto& file : files) skip.push_back(file.first);
    Carry_Over(old, fd.get(), skip, place.path);
    for (size_t i = 0; i < files.size(); ++i)
        Write_New_File(fd.get(), files[i].first, files[i].second, modes[i],
                       place.path + "/" + files[i].first);
    if (Match_Owner_And_Mode(fd.get(), old_st) != 0 || write_step::Sync(fd.get()) != 0)
        Throw_Write_Error(Cannot_Write_To, place.path, errno);
    return fd;
}

// For file systems that cannot swap two names: the old folder is renamed away (over an empty
// folder made for it, which keeps its name unique) and the new one renamed into its place.
// Returns the name the old folder went to.
std::string Rename_Into_Place(const Place& place, int old, const std::string& fresh)
{
    int dir = place.parent.get();
    Hold_While_Open(old);  // no other writer puts it back while this one is between the renames
    std::string aside;
    if (Make_With_Leftover_Name(place.name, Leftover_Old, aside, [&](const std::string& n) {
            return write_step::Make_Folder(dir, n.c_str(), 0700);
        }) != 0)
        Throw_Write_Error(Cannot_Write_To, place.path, errno);
    if (write_step::Rename(dir, place.name.c_str(), dir, aside.c_str()) != 0) {
        int err = errno;
        write_step::Remove(dir, aside.c_str(), true);
        Throw_Write_Error(Cannot_Write_To, place.path, err);
    }
    if (write_step::Rename(dir, fresh.c_str(), dir, place.name.c_str()) != 0) {
        int err = errno;
        write_step::Rename(dir, aside.c_str(), dir, place.name.c_str());
        Throw_Write_Error(Cannot_Write_To, place.path, err);
    }
    return aside;
}

// Puts the new folder in the old one's place; returns the name the old folder now has.
std::string Swap_In(const Place& place, int old, const std::string& fresh)
{
    if (write_step::Exchange(place.parent.get(), fresh.c_str(), place.name.c_str()) == 0)
        return fresh;
    if (errno != EINVAL && errno != ENOSYS && errno != EXDEV)
        Throw_Write_Error(Cannot_Write_To, place.path, errno);
    return Rename_Into_Place(place, old, fresh);
}

}  // namespace

void Replace_Files_In_Folder(const std::string& folder, const Files& files,
                             Write_Durability durability)
{
    Place place = Locate(folder);
    int dir = place.parent.get();
    Restore_Previous_Folder(dir, place.name);
    Remove_Leftovers(dir, place.name);
    Require_Folder(folder, File_Message(File_Text::Cannot_Write_Files));
    Unique_Fd old = Open_Folder(place, place.name);
    struct stat old_st;
    if (!old.valid() || ::fstat(old.get(), &old_st) != 0)
        Throw_Write_Error(Cannot_Write_To, folder, errno);
    Refuse_Mount_Point(place, old_st);
    std::vector<mode_t> modes = Check_Targets(place, old.get(), files);
    std::string fresh;
    if (Make_With_Leftover_Name(place.name, Leftover_New, fresh, [&](const std::string& n) {
            return write_step::Make_Folder(dir, n.c_str(), 0700);
        }) != 0)
        Throw_Write_Error(Cannot_Write_To, folder, errno);
    std::string previous;
    try {
        Unique_Fd held = Fill(place, old.get(), old_st, fresh, files, modes);
        previous = Swap_In(place, old.get(), fresh);
    } catch (...) {
        Remove_Tree(dir, fresh.c_str());
        throw;
    }
    if (durability == Write_Durability::Synced) write_step::Sync(dir);
    Remove_Tree(dir, previous.c_str());
}
