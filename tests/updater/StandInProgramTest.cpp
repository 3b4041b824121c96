// The built stand-in updater, run from an application folder of its own the way the
// configurator starts it, with a job for a really compiled project.
#include "../update/BuiltUpdateJob.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Run_Result {
    int exit_code;
    std::string out;
};

struct Stand_In_Folder : Built_Update_Job {
    std::string program = File("Ethernet_Update");
    Stand_In_Folder() { fs::copy_file(std::string(TEST_BIN_DIR) + "/Ethernet_Update", program); }

    // `env` goes in front of the program, e.g. "env -u DISPLAY". The limit only turns a window
    // that nobody can close into a failure instead of a stuck test.
    Run_Result Run(const std::string& args, const std::string& env = "") const
    {
        const std::string command = env + " timeout 60 '" + program + "' " + args + " >'" +
                                    File("out.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("out.txt")};
    }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StandInProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(std::string(TEST_BIN_DIR) + "/Ethernet_Update"))
            FAIL() << "the Ethernet_Update program is not built in " << TEST_BIN_DIR;
    }
};

TEST_F(StandInProgram, SoundJobIsReportedWithExitCodeZero)
{
    Stand_In_Folder app;
    app.Write_Job(0);
    Run_Result r = app.Run("--check");
    EXPECT_EQ(r.exit_code, 0) << r.out;
    const std::string expected[] = {
        "Device address: 192.168.2.205\n",
        "Operation 1: " + app.master + "/Sim5210.sim\n  Size: 3000 bytes\n  Start address: 0x8000\n",
        "Operation 2: " + app.project + "/bin/bank1.bin\n  Size: 2048 bytes\n  Start address: 0x07000\n",
        "Operation 3: " + app.project + "/bin/bank2.bin\n",
        "The job is sound.",
        "transfers nothing to the device"};
    for (const std::string& part : expected) EXPECT_TRUE(Has(r.out, part)) << part << "\n---\n" << r.out;
    EXPECT_FALSE(Has(r.out, "Operation 4")) << r.out;
    EXPECT_FALSE(Has(r.out, "Problem")) << r.out;
}

TEST_F(StandInProgram, BrokenJobIsReportedWithExitCodeOne)
{
    const std::pair<const char*, std::function<void(const Built_Update_Job&)>> cases[] = {
        {"Problem: Operations is missing", [](auto& a) { a.Remove_From_Job("Operations"); }},
        {"  Problem: the file does not exist", [](auto& a) { fs::remove(a.project + "/bin/bank1.bin"); }},
        {"Problem: The file", [](auto& a) { a.Write("Ethernet_Update.xml", "<Ethernet_Update>"); }},
    };
    for (const auto& [problem, damage] : cases) {
        SCOPED_TRACE(problem);
        Stand_In_Folder app;
        app.Write_Job(0);
        damage(app);
        Run_Result r = app.Run("--check");
        EXPECT_EQ(r.exit_code, 1) << r.out;
        EXPECT_TRUE(Has(r.out, problem)) << r.out;
        EXPECT_TRUE(Has(r.out, "The job has problems.")) << r.out;
    }
}

// Started where no window can be seen, the stand-in prints its report rather than fail or wait.
TEST_F(StandInProgram, WithoutAVisibleScreenItPrintsTheReport)
{
    const char* environments[] = {
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
        "env QT_QPA_PLATFORM=offscreen",
        "env -u DISPLAY QT_QPA_PLATFORM=xcb",
        "env -u WAYLAND_DISPLAY -u DISPLAY QT_QPA_PLATFORM='wayland;xcb'",
    };
    Stand_In_Folder app;
    app.Write_Job(2);
    for (const char* env : environments) {
        SCOPED_TRACE(env);
        Run_Result r = app.Run("", env);
        EXPECT_EQ(r.exit_code, 0) << r.out;
        EXPECT_TRUE(Has(r.out, "Operation 2: " + app.project + "/bin/bank2.bin\n")) << r.out;
    }
}

}  // namespace
