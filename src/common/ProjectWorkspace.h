#pragma once
// The folders the application owns beside its executable and the paths of the active project.
#include <array>
#include <string>

class ProjectWorkspace {
public:
    // The 25 project file names, the three of this product first.
    static const std::array<const char*, 25> File_Names;

    std::string Exe_Dir;
    std::string Master_Dir;
    std::string Projects_Dir;
    std::string Language_Dir;
    std::string Active_Project_Name;
    std::string Active_Project_Dir;  // empty when no project is active

    // Sets Exe_Dir and the three folders below it, creating each that is missing (failures are
    // left for the operations that need the folder).
    void Init(const std::string& exe_dir);
    // Active_Project_Dir from Active_Project_Name: its folder when it exists, else empty.
    void Decide_Active_Project();
    bool Project_Active() const { return !Active_Project_Dir.empty(); }

    // Rebuilds every project file path as Active_Project_Dir + "/" + name.
    void Set_Files();
    // The full path of a project file, as the last Set_Files built it.
    const std::string& File(const std::string& name) const;

    std::string Settings_Path() const { return Exe_Dir + "/Quorvex.xml"; }

private:
    std::array<std::string, 25> paths_;
};

// True for "." and ".." and for names holding "/" or "\": as a project they would leave or alias
// the projects folder.
bool Unsafe_Project_Name(const std::string& name);

// The process-wide values of the running configurator.
ProjectWorkspace& Workspace();
