// Runs the built configurator in a fresh application folder, the way a user starts it, and checks
// what it leaves behind when the desktop asks it to end.
#include "common/XmlDocument.h"

#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string Built_Program = std::string(TEST_BIN_DIR) + "/cfg5210";

bool Wait_For(const std::function<bool()>& done, std::chrono::seconds limit)
{
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// Starts the copy of the configurator in `app_dir` on the offscreen platform, waits until its
// main screen has made the workspace, asks it to end with SIGTERM and returns its wait status.
int Run_And_Terminate(const std::string& app_dir)
{
    std::vector<std::string> env_text = {"QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env_text.push_back(*e);
    std::vector<char*> env;
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    std::string program = app_dir + "/cfg5210";
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) return -1;

    bool ready = Wait_For([&] { return fs::is_directory(app_dir + "/LANGUAGE"); }, 60s);
    EXPECT_TRUE(ready) << "the workspace folders did not appear";
    kill(pid, SIGTERM);
    int status = -1;
    bool ended = Wait_For([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 60s);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the configurator did not end on SIGTERM";
    }
    return status;
}

std::string Stored(const TempDir& dir, const char* group, const char* name)
{
    XmlDocument doc;
    doc.Load_File(dir.File("Quorvex.xml"));
    return doc.Root().child(group).child_value(name);
}

TEST(ConfiguratorRun, FirstStartLeavesWorkspaceAndDefaultSettings)
{
    if (!fs::exists(Built_Program)) GTEST_SKIP() << "the configurator is not built";
    TempDir dir;
    fs::copy_file(Built_Program, dir.File("cfg5210"));

    int status = Run_And_Terminate(dir.path);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(fs::is_directory(dir.File(folder))) << folder;
    EXPECT_TRUE(fs::is_empty(dir.File("PROJECTS")));
    EXPECT_EQ(Stored(dir, "lastproj", "projectname"), "");
    EXPECT_EQ(Stored(dir, "lastipadd", "ipaddress"), "192.168.2.205");
    EXPECT_EQ(Stored(dir, "lastlang", "language"), "English");
    EXPECT_EQ(Stored(dir, "lastinternet", "enable_update"), "0");

    // A second start keeps what the first one stored, and a remembered project; a workspace
    // folder that went missing is made again (and shows that the start-up has run).
    fs::remove(dir.File("LANGUAGE"));
    fs::create_directories(dir.File("PROJECTS/Hall/bin"));
    dir.Write("Quorvex.xml",
              "<Conf_Settings><lastproj><projectname>Hall</projectname></lastproj>"
              "<lastipadd><ipaddress>10.1.2.3</ipaddress></lastipadd></Conf_Settings>");
    status = Run_And_Terminate(dir.path);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(Stored(dir, "lastproj", "projectname"), "Hall");
    EXPECT_EQ(Stored(dir, "lastipadd", "ipaddress"), "10.1.2.3");
    EXPECT_EQ(Stored(dir, "lastlang", "language"), "English");
    EXPECT_TRUE(fs::is_directory(dir.File("LANGUAGE")));
}

}  // namespace
