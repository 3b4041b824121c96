// cfg5210-cli update, run as a commissioning script runs it, with the stand-in updater beside the
// programs. Only loopback is ever pinged.
#include "update/EchoClient.h"
#include "update/IcmpSocket.h"

#include "CliProgram.h"
#include "IcmpAvailability.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// An application folder with both programs and a copy of the sample project.
struct Update_Folder : App_Folder {
    // The project copy sits inside the application folder, beside the copied cli.
    std::string project = File("Stage_Left");
    Update_Folder()
    {
        fs::copy(std::string(TEST_FIXTURES) + "/../../examples/Stage_Left", project,
                 fs::copy_options::recursive);
    }
    void Add_Updater() { fs::copy_file(std::string(TEST_BIN_DIR) + "/Ethernet_Update", File("Ethernet_Update")); }
    Run_Result Update(const std::string& options)
    {
        // The options come after the project path.
        return Run_Program(cli, "update " + Quoted(project) + " " + options);
    }
};

}  // namespace

TEST(UpdateCommand, ConfigurationGoesThroughTheStandInUpdater)
{
    // The update pings the device first, so it is skipped where no ICMP socket can be opened.
    if (std::optional<std::string> why = No_Icmp_Socket()) GTEST_SKIP() << *why;
    Update_Folder app;
    app.Add_Updater();
    // The configuration option sends bank2.bin only, and --no-read-back must show up as a 0 in the
    // job.
    const Run_Result r = app.Update("--device 127.0.0.1 --option configuration --no-read-back");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("127.0.0.1 answered"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("The updater ended with 0"), std::string::npos) << r.out;
    // The job file is written in the application folder, next to the updater that reads it.
    const std::string job = app.Read("Ethernet_Update.xml");
    EXPECT_NE(job.find("<Ope_FileName>" + app.project + "/bin/bank2.bin</Ope_FileName>"), std::string::npos);
    EXPECT_NE(job.find("<Ope_Read_Back>0</Ope_Read_Back>"), std::string::npos);
    // A 2048-byte bank1.bin shows that the update built the project before it ran the updater.
    EXPECT_EQ(fs::file_size(app.project + "/bin/bank1.bin"), 2048u);
}

// The stand-in refuses a job naming a firmware file that is not there, and the command says the
// updater failed.
TEST(UpdateCommand, AnUpdaterThatFailsFailsTheCommand)
{
    if (std::optional<std::string> why = No_Icmp_Socket()) GTEST_SKIP() << *why;
    Update_Folder app;
    app.Add_Updater();
    const Run_Result r = app.Update("--device 127.0.0.1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("The updater ended with 1"), std::string::npos) << r.out;
    EXPECT_NE(app.Read("Ethernet_Update.xml").find("Sim5210.sim"), std::string::npos);
}

TEST(UpdateCommand, NothingIsWrittenWhenTheDeviceCannotBeChecked)
{
    Update_Folder app;
    app.Add_Updater();
    const Run_Result r = app.Update("--device 300.0.0.1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Error!!! Check the Ip Address"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(app.File("Ethernet_Update.xml")));
}

TEST(UpdateCommand, AMissingUpdaterIsNamed)
{
    if (std::optional<std::string> why = No_Icmp_Socket()) GTEST_SKIP() << *why;
    Update_Folder app;
    // Add_Updater is not called, so the job is still written but the updater cannot start; the
    // message names the path where it was looked for.
    const Run_Result r = app.Update("--device 127.0.0.1 --option configuration");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("The updater could not be started. The update job was written; the "
                         "updater was expected at: " + app.File("Ethernet_Update")),
              std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(app.File("Ethernet_Update.xml")));
}

TEST(UpdateCommand, ArgumentsItCannotUse)
{
    Update_Folder app;
    // No device, a device without a value, an unknown option value and an unknown flag are all
    // usage errors.
    for (const char* options : {"", "--option all", "--device", "--device 127.0.0.1 --option most",
                                "--device 127.0.0.1 --verbose"}) {
        const Run_Result r = app.Update(options);
        EXPECT_EQ(r.status, 2) << options;
        EXPECT_NE(r.err.find("Usage:"), std::string::npos) << options;
    }
    // The copied sample has no bank1.bin, so its absence shows that none of these calls built the
    // project.
    EXPECT_FALSE(fs::exists(app.project + "/bin/bank1.bin"));
}
