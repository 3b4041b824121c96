#include "common/WorkspaceLayout.h"

#include "common/ApplicationFolder.h"
#include "common/FileReader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folders the configurator owns in its workspace.
const char* const Owned_Folders[] = {"MASTER", "PROJECTS", "LANGUAGE"};

bool Absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string Without_Trailing_Slashes(std::string path)
{
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

// The XDG rules: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share. Without a
// home folder the root stands in, as desktop toolkits do; the workspace then cannot be created
// and the user is told so.
std::string Per_User_Dir(const Workspace_Environment& env)
{
    std::string data_home = Absolute(env.xdg_data_home)
                                ? env.xdg_data_home
                                : (Absolute(env.home) ? Without_Trailing_Slashes(env.home) : "") +
                                      "/.local/share";
    return Without_Trailing_Slashes(data_home) + "/cfg5210";
}

std::string Cause(const std::string& path, int error)
{
    return "\"" + path + "\": " + std::strerror(error);
}

// Creates `path` and every folder above it that is missing. New folders are for this user only,
// as the XDG rules ask: they hold the user's projects and settings.
std::optional<std::string> Make_Private_Folders(const std::string& path)
{
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!Folder_Exists(part) && ::mkdir(part.c_str(), 0700) != 0)
            return Cause(part, errno == EEXIST ? ENOTDIR : errno);
        if (end == std::string::npos) return std::nullopt;
    }
}

std::optional<std::string> Make_Owned_Folder(const std::string& path)
{
    if (!Folder_Exists(path) && ::mkdir(path.c_str(), 0777) != 0)
        return Cause(path, errno == EEXIST ? ENOTDIR : errno);
    if (::access(path.c_str(), W_OK | X_OK) != 0) return Cause(path, errno);
    return std::nullopt;
}

std::string Home_Of_User()
{
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

Workspace_Environment Process_Environment()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    Workspace_Environment env;
    env.xdg_data_home = xdg ? xdg : "";
    env.home = home && Absolute(home) ? home : Home_Of_User();
    return env;
}

Workspace_Layout::Workspace_Layout(std::string programs_dir, std::string work_dir, bool per_user)
    : programs_dir_(std::move(programs_dir)), work_dir_(std::move(work_dir)), per_user_(per_user)
{
}

Workspace_Layout Workspace_Layout::Decide(const std::string& programs_dir,
                                          const Workspace_Environment& env)
{
    const bool marked = File_Exists(programs_dir + "/" + Per_User_Marker);
    const bool writable = ::access(programs_dir.c_str(), W_OK) == 0;
    if (!marked && writable) return Workspace_Layout(programs_dir, programs_dir, false);
    return Workspace_Layout(programs_dir, Per_User_Dir(env), true);
}

Workspace_Layout Workspace_Layout::Of_This_Program()
{
    return Decide(Executable_Dir(), Process_Environment());
}

Language_Folders Workspace_Layout::Languages() const
{
    return Language_Folders(work_dir_ + "/LANGUAGE", programs_dir_ + "/LANGUAGE");
}

std::optional<std::string> Workspace_Layout::Prepare() const
{
    if (!per_user_) {
        for (const char* name : Owned_Folders) Make_Owned_Folder(work_dir_ + "/" + name);
        return std::nullopt;
    }
    if (std::optional<std::string> trouble = Make_Private_Folders(work_dir_)) return trouble;
    if (::access(work_dir_.c_str(), W_OK | X_OK) != 0) return Cause(work_dir_, errno);
    for (const char* name : Owned_Folders)
        if (std::optional<std::string> trouble = Make_Owned_Folder(work_dir_ + "/" + name))
            return trouble;
    return std::nullopt;
}
