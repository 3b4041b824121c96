#pragma once
// The job file the updater program reads: which files go to which device and where in its
// memory. The configurator writes it into the workspace (Workspace_Layout::Work_Dir: beside the
// programs in a portable copy) and then starts the updater there, in that working folder; the
// updater takes every instruction from this one file.
#include <string>

inline constexpr const char* Update_Job_File_Name = "Ethernet_Update.xml";

struct Update_Job {
    std::string device_address;  // the dotted text as typed, e.g. "192.168.2.205"
    int option = 0;              // 0 firmware + configuration, 1 firmware, 2 configuration;
                                 // any other value: no operation
    bool read_back = true;
    std::string master_dir;   // folder of the firmware file Sim5210.sim
    std::string project_dir;  // project folder holding bin/bank1.bin and bin/bank2.bin
};

// The job file in the workspace `work_dir`.
std::string Update_Job_Path(const std::string& work_dir);

// The updater program beside the programs in `exe_dir`, which reads the job.
std::string Updater_Path(const std::string& exe_dir);

// The message for an updater that could not be started, naming where it was expected.
std::string Updater_Not_Started_Message(const std::string& exe_dir);

// The whole job file: no declaration, no indentation.
std::string Update_Job_Document(const Update_Job& job);

// Writes the job file in `work_dir`, replacing it whole; throws FileError.
void Compile_XML_Parameter_New_Boot(const Update_Job& job, const std::string& work_dir);
