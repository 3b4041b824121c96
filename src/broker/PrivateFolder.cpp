#include "broker/PrivateFolder.h"

#include "common/FileError.h"
#include "common/FileTexts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

std::string Failure(File_Text doing, const std::string& path)
{
    return File_Message(doing, {path, std::strerror(errno)});
}

}  // namespace

Private_Folder::Private_Folder()
{
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "cfg5210-broker.XXXXXX").string();
    // mkdtemp makes the folder with mode 0700 whatever the umask.
    if (!mkdtemp(pattern.data())) throw FileError(Failure(File_Text::Cannot_Write_To_Folder, pattern));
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
    // O_EXCL and O_NOFOLLOW: the file is ours, new, and no link planted in its place.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw FileError(Failure(File_Text::Cannot_Write_File, path));
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string message = Failure(File_Text::Cannot_Write_File, path);
            ::close(fd);
            throw FileError(message);
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    if (::close(fd) != 0) throw FileError(Failure(File_Text::Cannot_Write_File, path));
    return path;
}
