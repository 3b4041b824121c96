#pragma once
// Where the configurator keeps what it reads and writes. This is the one place that decides it;
// every folder and file of the product is taken from here.
//
// A portable copy (its programs' folder is writable and holds no Per_User_Marker, as build/bin
// is) keeps everything beside the programs. An installed copy (the marker is there, or the
// folder cannot be written) never writes where the programs are: each user's projects,
// firmware folder, own languages, settings and update job live in $XDG_DATA_HOME/cfg5210, by
// default ~/.local/share/cfg5210, while the shipped languages are read from the installation.
#include "common/LanguageFolders.h"

#include <optional>
#include <string>

// The file the package puts beside the programs to say that each user has a workspace of their
// own. A copy run as root could write into /usr, so the folder's permissions alone cannot say it.
inline constexpr const char* Per_User_Marker = "per-user-workspace";

// What the rule reads from the environment.
struct Workspace_Environment {
    std::string xdg_data_home;  // $XDG_DATA_HOME as set; empty or relative means the default
    std::string home;           // the user's home folder
};

// The environment of this process: $XDG_DATA_HOME, and $HOME, or the home folder the system
// records for the user when $HOME is unset or relative.
Workspace_Environment Process_Environment();

class Workspace_Layout {
public:
    Workspace_Layout() = default;
    // A layout with these folders; `work_dir` empty means there is nowhere to write.
    Workspace_Layout(std::string programs_dir, std::string work_dir, bool per_user);

    // The rule: where the workspace of the programs in `programs_dir` is.
    static Workspace_Layout Decide(const std::string& programs_dir, const Workspace_Environment& env);
    // The layout of the running program, from its own folder and environment.
    static Workspace_Layout Of_This_Program();

    bool Per_User() const { return per_user_; }
    // The programs, among them the updater, and the shipped LANGUAGE folder.
    const std::string& Programs_Dir() const { return programs_dir_; }
    // The workspace: what the user's work writes, and where the update job goes.
    const std::string& Work_Dir() const { return work_dir_; }
    std::string Projects_Dir() const { return work_dir_ + "/PROJECTS"; }
    std::string Master_Dir() const { return work_dir_ + "/MASTER"; }
    std::string Settings_File() const { return work_dir_ + "/Quorvex.xml"; }
    Language_Folders Languages() const;

    // Creates the workspace folders that are missing. A portable copy creates them beside the
    // programs as it always did and leaves any failure to the operation that needs the folder.
    // An installed copy creates its workspace (new folders only for this user) and returns why
    // it cannot be used, naming the folder, when it cannot be created or written.
    std::optional<std::string> Prepare() const;

private:
    std::string programs_dir_;
    std::string work_dir_;
    bool per_user_ = false;
};
