#include "broker/PrivateFolder.h"

#include "common/FileTexts.h"
#include "common/WriteSteps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

Private_Folder::Private_Folder()
{
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "cfg5210-broker.XXXXXX").string();
    // mkdtemp makes the folder with mode 0700 whatever the umask.
    if (!mkdtemp(pattern.data()))
        Throw_Write_Error(File_Text::Cannot_Write_To_Folder, pattern, errno);
    path_ = pattern;
}

Private_Folder::~Private_Folder()
{
    std::error_code ignored;  // nothing better can be done in a destructor
    std::filesystem::remove_all(path_, ignored);
}

std::string Private_Folder::Write(const std::string& name, std::string_view bytes) const
{
    const std::string path = path_ + "/" + name;
    // Created with O_EXCL and O_NOFOLLOW: the file is ours, new, and no link planted in its place.
    Unique_Fd folder(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Unique_Fd file(folder.valid() ? write_step::Create(folder.get(), name.c_str(), 0600) : -1);
    if (!file.valid() || write_step::Write_All(file.get(), bytes) != 0)
        Throw_Write_Error(File_Text::Cannot_Write_File, path, errno);
    return path;
}
