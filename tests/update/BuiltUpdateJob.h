#pragma once
// An application folder holding what an update job names: a firmware file in Master and the
// example project compiled into its two banks, plus the job file itself.
#include "common/XmlDocument.h"
#include "image/ImageCompiler.h"
#include "update/UpdateJob.h"

#include "TempDir.h"

#include <filesystem>
#include <string>

struct Built_Update_Job : TempDir {
    std::string master = File("Master");
    std::string project = File("Projects/Stage_Left");
    std::string job_file = File("Ethernet_Update.xml");

    Built_Update_Job()
    {
        Write("Master/Sim5210.sim", std::string(3000, '\x5A'));
        std::filesystem::create_directories(File("Projects"));
        std::filesystem::copy(std::string(TEST_FIXTURES) + "/../../examples/Stage_Left", project,
                              std::filesystem::copy_options::recursive);
        Save_Banks(project, Build_Banks(project));
    }

    Update_Job Job(int option = 0) const
    {
        Update_Job job;
        job.device_address = "192.168.2.205";
        job.option = option;
        job.master_dir = master;
        job.project_dir = project;
        return job;
    }

    void Write_Job(int option = 0) const { Compile_XML_Parameter_New_Boot(Job(option), path); }

    // Takes one element out of the written job, found by its path below the root.
    void Remove_From_Job(const char* xpath) const
    {
        XmlDocument doc;
        doc.Load_File(job_file);
        pugi::xml_node node = doc.Root().select_node(xpath).node();
        node.parent().remove_child(node);
        doc.Save_File(job_file);
    }
};
