#include "common/FileReader.h"

#include "common/FileError.h"
#include "common/FileTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileError Cannot_Read(const std::string& path, const std::string& cause)
{
    return FileError(File_Message(File_Text::Cannot_Read, {path, cause}));
}

FileError Too_Large(const std::string& path, size_t limit)
{
    return Cannot_Read(path, File_Message(File_Text::Too_Large, {std::to_string(limit)}));
}

std::string Kind_Of(mode_t mode)
{
    if (S_ISREG(mode)) return File_Message(File_Text::Kind_File);
    if (S_ISDIR(mode)) return File_Message(File_Text::Kind_Folder);
    if (S_ISFIFO(mode)) return File_Message(File_Text::Kind_Named_Pipe);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return File_Message(File_Text::Kind_Device);
    if (S_ISSOCK(mode)) return File_Message(File_Text::Kind_Socket);
    return File_Message(File_Text::Kind_Other);
}

std::string Is_Not_A_File(mode_t mode)
{
    return File_Message(File_Text::Is_Not_A_File, {Kind_Of(mode)});
}

// What stands at a path, looked at through a link: `err` is 0 and `st` describes the target, or
// `err` says why the look failed; `link` tells whether the path itself is a link.
struct Look {
    int err = 0;
    bool link = false;
    struct stat st {};
};

Look Look_At(const std::string& path)
{
    Look look;
    if (::lstat(path.c_str(), &look.st) != 0) {
        look.err = errno;
        return look;
    }
    look.link = S_ISLNK(look.st.st_mode);
    if (look.link && ::stat(path.c_str(), &look.st) != 0) look.err = errno;
    return look;
}

bool Is_Regular(const Look& look) { return look.err == 0 && S_ISREG(look.st.st_mode); }

// Why what was found is no file to read: "it is a named pipe, not a file".
std::string Not_A_File_Cause(const Look& look)
{
    if (look.link && look.err == ENOENT) return File_Message(File_Text::Link_To_Missing_File);
    if (look.err != 0) return File_Message(File_Text::Cannot_Be_Reached, {std::strerror(look.err)});
    return Is_Not_A_File(look.st.st_mode);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// The size of the regular file open as `fd`; anything else, or a larger file, is refused before a
// byte is read.
size_t Regular_Size(int fd, const std::string& path, size_t limit)
{
    struct stat st;
    if (::fstat(fd, &st) != 0) throw Cannot_Read(path, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        throw Cannot_Read(path, Is_Not_A_File(st.st_mode));
    if (static_cast<size_t>(st.st_size) > limit) throw Too_Large(path, limit);
    return static_cast<size_t>(st.st_size);
}

// One read into a buffer of the file's size: project files reach several hundred kilobytes, and
// reading them through a stream in small pieces cost more than parsing them.
std::string Read_All(int fd, const std::string& path, size_t size, size_t limit)
{
    // One byte beyond the size lets the read that finds the end do so without growing (and so
    // copying) the whole buffer first.
    std::string bytes(size + 1, '\0');
    size_t done = 0;
    for (;;) {
        // A file that grows while being read is read to its end, as long as it stays in limits.
        if (done == bytes.size()) {
            if (done > limit) throw Too_Large(path, limit);
            bytes.resize(std::min(done + 65536, limit + 1));
        }
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw Cannot_Read(path, std::strerror(errno));
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace

bool File_Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Folder_Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Project_File_Present(const std::string& path)
{
    const Look look = Look_At(path);
    if (!look.link && look.err == ENOENT) return false;
    if (Is_Regular(look)) return true;
    throw Cannot_Read(path, Not_A_File_Cause(look));
}

std::string Read_File(const std::string& path, size_t limit)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a writer that may never come; the
    // pipe is refused right after the open instead.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) throw Cannot_Read(path, std::strerror(errno));
    const size_t size = Regular_Size(fd.Get(), path, limit);
    return Read_All(fd.Get(), path, size, limit);
}

void Require_Folder(const std::string& path, const std::string& doing)
{
    const Look look = Look_At(path);
    if (look.err == 0 && S_ISDIR(look.st.st_mode)) return;
    if (look.err == ENOENT) {
        const File_Text missing =
            look.link ? File_Text::Link_To_Missing_Folder : File_Text::Folder_Missing;
        throw FileError(File_Message(missing, {doing, path}));
    }
    if (look.err != 0)
        throw FileError(
            File_Message(File_Text::Folder_Unreachable, {doing, path, std::strerror(look.err)}));
    const std::string kind = Kind_Of(look.st.st_mode);
    throw FileError(File_Message(File_Text::Is_Not_A_Folder, {doing, path, kind}));
}
