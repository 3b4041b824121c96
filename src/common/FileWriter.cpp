#include "common/FileWriter.h"

#include "common/FileError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Describe(const std::string& what, const std::string& path, int err)
{
    return what + " \"" + path + "\": " + std::strerror(err);
}

// Writes the bytes to a new temporary file beside `path` and returns its name.
std::string Write_Temporary(const std::string& path, std::string_view bytes, Write_Durability durability)
{
    std::string tmp = path + ".tmpXXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) throw FileError(Describe("Cannot write the file", path, errno));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw FileError(Describe("Cannot write the file", path, err));
        }
        done += static_cast<size_t>(n);
    }
    // Keep the usual permissions of a new file rather than mkstemp's 0600.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    int err = 0;
    if (durability == Write_Durability::Synced && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        throw FileError(Describe("Cannot write the file", path, err));
    }
    return tmp;
}

}  // namespace

void Write_File_Replacing(const std::string& path, std::string_view bytes)
{
    Write_Files_Together({{path, bytes}});
}

void Write_Files_Together(const std::vector<std::pair<std::string, std::string_view>>& files,
                          Write_Durability durability)
{
    std::vector<std::string> temps;
    try {
        for (const auto& [path, bytes] : files) temps.push_back(Write_Temporary(path, bytes, durability));
    } catch (...) {
        for (const std::string& t : temps) ::unlink(t.c_str());
        throw;
    }
    // Keep the old targets as hard links until every rename has succeeded, so a failure half
    // way can put the earlier ones back.
    std::vector<std::string> backups(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        std::string bak = files[i].first + ".old";
        ::unlink(bak.c_str());
        if (::link(files[i].first.c_str(), bak.c_str()) == 0) backups[i] = bak;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (::rename(temps[i].c_str(), files[i].first.c_str()) == 0) continue;
        int err = errno;
        for (size_t j = i; j < temps.size(); ++j) ::unlink(temps[j].c_str());
        for (size_t j = 0; j < i; ++j) {
            if (!backups[j].empty())
                ::rename(backups[j].c_str(), files[j].first.c_str());
            else
                ::unlink(files[j].first.c_str());
        }
        for (const std::string& b : backups)
            if (!b.empty()) ::unlink(b.c_str());
        throw FileError(Describe("Cannot write the file", files[i].first, err));
    }
    for (const std::string& b : backups)
        if (!b.empty()) ::unlink(b.c_str());
}
