#pragma once
// The writer's changes to the disk, one system call each, and the few helpers its parts share.
// Each step first asks the step hook, so that a test can stop the writer before any single step,
// as a kill or a power cut would, or make one step fail the way a file system would. Without a
// hook they are the plain system calls, and return what those return: -1 with errno set on
// failure.
#include "common/FileTexts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Called with the step's name before the step runs; returns 0 to let it run or an error number
// for it to fail with. It may also end the process, which is how tests crash the writer.
using Write_Step_Hook = std::function<int(std::string_view step)>;
void Set_Write_Step_Hook(Write_Step_Hook hook);

// A descriptor closed when it goes out of scope.
class Unique_Fd {
public:
    explicit Unique_Fd(int fd = -1) : fd_(fd) {}
    Unique_Fd(Unique_Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Unique_Fd& operator=(Unique_Fd&& other) noexcept;
    Unique_Fd(const Unique_Fd&) = delete;
    Unique_Fd& operator=(const Unique_Fd&) = delete;
    ~Unique_Fd();
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Throws FileError with the sentence `what` about `path` and the system's text for `err`.
[[noreturn]] void Throw_Write_Error(File_Text what, const std::string& path, int err);

// The permissions a new file gets: 0666 less the umask.
mode_t New_File_Mode();

// The names in folder `dir` but "." and "..", in no order; reading them is not a step. Nothing
// when the folder cannot be read, with errno set.
std::optional<std::vector<std::string>> List_Folder(int dir);

namespace write_step {

// A file without a name in folder `dir` (O_TMPFILE), or a new file `name` that must not exist yet.
int Open_Unnamed(int dir, mode_t mode);
int Create(int dir, const char* name, mode_t mode);
int Write_All(int fd, std::string_view bytes);
// Writes what is left to read of `in` to `out`.
int Copy_All(int in, int out);
int Set_Mode(int fd, mode_t mode);
int Set_Owner(int fd, uid_t uid, gid_t gid);
int Sync(int fd);
// Gives the open unnamed file `fd` the name `name` in `dir`.
int Name_Unnamed(int fd, int dir, const char* name);
int Link(int from_dir, const char* from, int to_dir, const char* to);
int Symlink(const char* target, int dir, const char* name);
int Rename(int from_dir, const char* from, int to_dir, const char* to);
// Swaps two names in `dir` in one step; fails with EINVAL or ENOSYS where that is not possible.
int Exchange(int dir, const char* a, const char* b);
int Make_Folder(int dir, const char* name, mode_t mode);
int Remove(int dir, const char* name, bool folder);

}  // namespace write_step
