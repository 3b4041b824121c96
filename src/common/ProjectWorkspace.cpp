/*
 * Holds the configurator's folders, copied from a Workspace_Layout by Init, and turns the
 * remembered project name into the active project's folder and the paths of its 25 files.
 * Set_Files builds every path from Active_Project_Dir, so it gives the new project's paths only
 * after Decide_Active_Project has set that folder. File then looks a path up by name, and
 * Workspace hands out one shared instance for the whole process.
 */
#include "common/ProjectWorkspace.h"

#include "common/FileWriter.h"

#include <stdexcept>

// The position of each name here is the position of its path in paths_, which Set_Files and File
// both rely on.
const std::array<const char*, 25> ProjectWorkspace::File_Names = {
    "ParGen.xml",
    "MQTT_Set_Topic.xml",
    "DMX_Default_Values.xml",
    // Files of sibling converter models: a project may hold them, this product leaves them be.
    "M_Bus.xml",
    "ModbusM_SetAccess.xml",
    "ModbusTCPM_SetAccess.xml",
    "MQTT_Set_Access.xml",
    "CAN_Rec_Frames.xml",
    "CAN_Send_Frames.xml",
    "SDO_Server_CANopen.xml",
    "SDO_Client_CANopen.xml",
    "PDO_CANopen.xml",
    "DNETM_Net.xml",
    "DNETM_DefOff.xml",
    "J1939_Rec_Frames.xml",
    "J1939_Send_Frames.xml",
    "NMEA_Rec_Frames.xml",
    "NMEA_Send_Frames.xml",
    "KNX_SetAccess.xml",
    "SNMP_Trap.xml",
    "SNMP_Manager.xml",
    "BACnet_Slave_SetAccess.xml",
    "DALI_Access.xml",
    "DALI2_Access.xml",
    "BACnet_Master_Access.xml",
};

std::optional<std::string> ProjectWorkspace::Init(const Workspace_Layout& layout)
{
    Exe_Dir = layout.Programs_Dir();
    Work_Dir = layout.Work_Dir();
    Master_Dir = layout.Master_Dir();
    Projects_Dir = layout.Projects_Dir();
    Languages = layout.Languages();
    Settings_Path = layout.Settings_File();
    return layout.Prepare();
}

bool Unsafe_Project_Name(const std::string& name)
{
    // Both separators are refused on any platform, so a name can neither point into a subfolder
    // nor out of PROJECTS.
    return name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos;
}

void ProjectWorkspace::Decide_Active_Project()
{
    // A remembered name such as ".." would make a folder outside PROJECTS the project.
    const std::string& name = Active_Project_Name;
    std::string dir = Projects_Dir + "/" + name;
    bool usable = !name.empty() && !Unsafe_Project_Name(name) && Folder_Exists(dir);
    // An empty, unsafe or missing project leaves Active_Project_Dir empty, which Project_Active
    // reports as no project.
    Active_Project_Dir = usable ? dir : "";
}

void ProjectWorkspace::Set_Files()
{
    // With no active project each path becomes "/" followed by the name, such as "/ParGen.xml".
    for (size_t i = 0; i < File_Names.size(); ++i)
        paths_[i] = Active_Project_Dir + "/" + File_Names[i];
}

const std::string& ProjectWorkspace::File(const std::string& name) const
{
    for (size_t i = 0; i < File_Names.size(); ++i)
        if (name == File_Names[i]) return paths_[i];
    // A name not in File_Names throws std::invalid_argument instead of returning a path.
    throw std::invalid_argument("Not a project file: " + name);
}

ProjectWorkspace& Workspace()
{
    // Built on first use and kept until the process ends.
    static ProjectWorkspace workspace;
    return workspace;
}
