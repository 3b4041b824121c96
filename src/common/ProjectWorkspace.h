#pragma once
// The folders of the running configurator, as its Workspace_Layout places them, and the paths
// of the active project.
#include "common/LanguageFolders.h"
#include "common/WorkspaceLayout.h"

#include <array>
#include <optional>
#include <string>

class ProjectWorkspace {
public:
    // The 25 project file names, the three of this product first.
    static const std::array<const char*, 25> File_Names;

    std::string Exe_Dir;   // the programs
    std::string Work_Dir;  // the workspace; the update job goes here
    std::string Master_Dir;
    std::string Projects_Dir;
    Language_Folders Languages;
    std::string Settings_Path;
    std::string Active_Project_Name;
    std::string Active_Project_Dir;  // empty when no project is active

    // Takes every folder and the settings file from `layout` and prepares the workspace
    // (Workspace_Layout::Prepare); returns why the workspace cannot be used, if it cannot.
    std::optional<std::string> Init(const Workspace_Layout& layout);
    // Active_Project_Dir from Active_Project_Name: its folder when it exists, else empty.
    void Decide_Active_Project();
    bool Project_Active() const { return !Active_Project_Dir.empty(); }

    // Rebuilds every project file path as Active_Project_Dir + "/" + name.
    void Set_Files();
    // The full path of a project file, as the last Set_Files built it.
    const std::string& File(const std::string& name) const;

private:
    std::array<std::string, 25> paths_;
};

// True for "." and ".." and for names holding "/" or "\": as a project they would leave or alias
// the projects folder.
bool Unsafe_Project_Name(const std::string& name);

// The process-wide values of the running configurator.
ProjectWorkspace& Workspace();
