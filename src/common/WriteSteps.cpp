/*
 * Wraps each system call that changes the disk in Run, which asks the process-wide hook and then
 * retries the call on EINTR. Set_Write_Step_Hook replaces that hook. Unique_Fd closes the
 * descriptors these calls open. List_Folder reads names without going through Run, so a test hook
 * never sees directory reads. Write_All turns a long write into several hookable steps, and
 * Copy_All feeds it from reads that are not steps.
 */
#include "common/WriteSteps.h"

#include "common/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

Write_Step_Hook& Hook()
{
    // Built on the first call, so the hook exists whenever a step or Set_Write_Step_Hook first
    // reaches it.
    static Write_Step_Hook hook;
    return hook;
}

// Runs `call` unless the hook wants the step to fail; then returns -1 with the hook's errno.
template <class Call>
int Run(std::string_view step, Call call)
{
    if (Hook()) {
        // The hook is asked once per step, not once per EINTR retry.
        if (int err = Hook()(step)) {
            errno = err;
            return -1;
        }
    }
    int r;
    do r = call();
    while (r < 0 && errno == EINTR);
    return r;
}

}  // namespace

void Set_Write_Step_Hook(Write_Step_Hook hook) { Hook() = std::move(hook); }

Unique_Fd& Unique_Fd::operator=(Unique_Fd&& other) noexcept
{
    // Without this check a self-move would close the descriptor and leave fd_ at -1.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

Unique_Fd::~Unique_Fd()
{
    if (fd_ >= 0) ::close(fd_);
}

void Throw_Write_Error(File_Text what, const std::string& path, int err)
{
    throw FileError(File_Message(what, {path, std::strerror(err)}));
}

// umask can only be read by setting it; the program has no threads that create files meanwhile.
mode_t New_File_Mode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    // A umask of 022, for example, gives 0666 & ~022 = 0644.
    return 0666 & ~mask;
}

std::optional<std::vector<std::string>> List_Folder(int dir)
{
    // Reopening "." gives fdopendir a descriptor of its own, so closedir does not close the
    // caller's dir.
    int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = fd < 0 ? nullptr : ::fdopendir(fd);
    if (d == nullptr) {
        // close may change errno, so the fdopendir or openat error is saved and put back.
        int err = errno;
        if (fd >= 0) ::close(fd);
        errno = err;
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (;;) {
        // readdir returns nullptr both at the end and on error; only a nonzero errno marks an
        // error.
        errno = 0;
        dirent* e = ::readdir(d);
        if (e == nullptr) break;
        std::string_view n = e->d_name;
        if (n != "." && n != "..") names.emplace_back(n);
    }
    int err = errno;
    ::closedir(d);
    errno = err;
    if (err != 0) return std::nullopt;
    return names;
}

namespace write_step {

int Open_Unnamed(int dir, mode_t mode)
{
    return Run("open unnamed",
               [&] { return ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); });
}

int Create(int dir, const char* name, mode_t mode)
{
    return Run("create", [&] {
        // O_EXCL makes an existing name fail with EEXIST, which Make_With_Leftover_Name retries
        // on.
        return ::openat(dir, name, O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode);
    });
}

// Each piece is its own step: a crash may leave a file half written.
int Write_All(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // Pieces are at most 1 MiB, so a 3 MiB text takes three write steps, and a hook can stop
        // the writer between any two of them.
        size_t piece = std::min<size_t>(bytes.size() - done, 1 << 20);
        ssize_t n =
            Run("write", [&] { return static_cast<int>(::write(fd, bytes.data() + done, piece)); });
        if (n < 0) return -1;
        // A zero-byte write would make no progress, so it becomes an EIO failure instead of an
        // endless loop.
        if (n == 0) {
            errno = EIO;
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

int Copy_All(int in, int out)
{
    std::string buffer(1 << 16, '\0');
    for (;;) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        // Returns 0 at the end of input and -1 on a read error.
        if (n <= 0) return static_cast<int>(n);
        if (Write_All(out, std::string_view(buffer.data(), static_cast<size_t>(n))) != 0) return -1;
    }
}

int Set_Mode(int fd, mode_t mode)
{
    return Run("set mode", [&] { return ::fchmod(fd, mode); });
}

int Set_Owner(int fd, uid_t uid, gid_t gid)
{
    return Run("set owner", [&] { return ::fchown(fd, uid, gid); });
}

int Sync(int fd)
{
    return Run("sync", [&] { return ::fsync(fd); });
}

// An unnamed file is named through its /proc link; linkat with AT_EMPTY_PATH would need a
// privilege the program does not have.
int Name_Unnamed(int fd, int dir, const char* name)
{
    // For fd 7 the path is "/proc/self/fd/7". AT_SYMLINK_FOLLOW links the file that this link
    // leads to rather than the link itself.
    std::string proc = "/proc/self/fd/" + std::to_string(fd);
    return Run("name unnamed",
               [&] { return ::linkat(AT_FDCWD, proc.c_str(), dir, name, AT_SYMLINK_FOLLOW); });
}

int Link(int from_dir, const char* from, int to_dir, const char* to)
{
    return Run("link", [&] { return ::linkat(from_dir, from, to_dir, to, 0); });
}

int Symlink(const char* target, int dir, const char* name)
{
    return Run("symlink", [&] { return ::symlinkat(target, dir, name); });
}

int Rename(int from_dir, const char* from, int to_dir, const char* to)
{
    return Run("rename", [&] { return ::renameat(from_dir, from, to_dir, to); });
}

// Through syscall() so that it builds with any C library; the kernel has had it since 3.15.
int Exchange(int dir, const char* a, const char* b)
{
    return Run("exchange", [&] {
        return static_cast<int>(::syscall(SYS_renameat2, dir, a, dir, b, 2u /* RENAME_EXCHANGE */));
    });
}

int Make_Folder(int dir, const char* name, mode_t mode)
{
    return Run("make folder", [&] { return ::mkdirat(dir, name, mode); });
}

int Remove(int dir, const char* name, bool folder)
{
    // AT_REMOVEDIR only removes an empty folder, which is why Remove_Tree empties it first.
    return Run("remove", [&] { return ::unlinkat(dir, name, folder ? AT_REMOVEDIR : 0); });
}

}  // namespace write_step
