#include "common/FileReader.h"

#include "common/FileError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Describe(const std::string& what, const std::string& path, int err)
{
    return what + " \"" + path + "\": " + std::strerror(err);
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

// One read into a buffer of the file's size: project files reach several hundred kilobytes, and
// reading them through a stream in small pieces cost more than parsing them.
std::string Read_File(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError(Describe("Cannot read the file", path, errno));
    struct stat st;
    std::string bytes;
    int err = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (err == 0 && S_ISDIR(st.st_mode)) err = EISDIR;
    // One byte beyond the size lets the read that finds the end do so without growing (and so
    // copying) the whole buffer first.
    if (err == 0 && st.st_size > 0) bytes.resize(static_cast<size_t>(st.st_size) + 1);
    size_t done = 0;
    while (err == 0) {
        // Files that grow while being read are read to their end.
        if (done == bytes.size()) bytes.resize(done + 65536);
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    if (err != 0) throw FileError(Describe("Cannot read the file", path, err));
    bytes.resize(done);
    return bytes;
}
