// Runs the built cfg5210-cli, the way a commissioning script would.
#include "params/ParGenFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace {

struct Run_Result {
    int status;
    std::string out;
};

Run_Result Run_Program(const std::string& program, const std::string& args)
{
    std::string command = "'" + program + "' " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

const std::string Cli = std::string(TEST_BIN_DIR) + "/cfg5210-cli";

// An application folder of its own, so the language the test gives does not depend on what the
// build folder holds.
struct App_Folder : TempDir {
    std::string cli = File("cfg5210-cli");
    App_Folder() { std::filesystem::copy_file(Cli, cli); }
};

}  // namespace

TEST(CheckCommand, NewProjectFailsAtThePollTime)
{
    App_Folder app;
    TempDir project;
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "ParGen.xml: Error NTP!! Poll Time must be between 0 and 10000000 seconds\n");
    EXPECT_FALSE(std::filesystem::exists(project.File("ParGen.xml")));
}

TEST(CheckCommand, PassingFileGivesNoOutput)
{
    App_Folder app;
    TempDir project;
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::NTP_Poll_Time, "0");
    Save_Parameters(set, project.File("ParGen.xml"));
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST(CheckCommand, MessageComesInTheConfiguratorsLanguage)
{
    App_Folder app;
    app.Write("Quorvex.xml", "<Conf_Settings><lastlang><language>Italiano</language></lastlang>"
                             "</Conf_Settings>");
    app.Write("LANGUAGE/Italiano.lng", "STR 608 = Porta WiFi errata\r\n");
    TempDir project;
    project.Write("ParGen.xml", "<Par_Gen><WiFi_Port>10000</WiFi_Port></Par_Gen>");
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "ParGen.xml: Porta WiFi errata\n");
}

TEST(CheckCommand, BrokenFileIsReportedAndLeftAlone)
{
    App_Folder app;
    TempDir project;
    const std::string broken = "<Par_Gen>\n<WiFi_Port>1</Par_Gen>";
    project.Write("ParGen.xml", broken);
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("ParGen.xml: The file \"" + project.File("ParGen.xml") +
                              "\" is not valid XML: line 2",
                          0),
              0u)
        << r.out;
    EXPECT_EQ(project.Read("ParGen.xml"), broken);
}

TEST(CheckCommand, UsageErrors)
{
    TempDir project;
    EXPECT_EQ(Run_Program(Cli, "check").status, 2);
    EXPECT_EQ(Run_Program(Cli, "check '" + project.path + "' extra").status, 2);
    EXPECT_EQ(Run_Program(Cli, "check '" + project.File("missing") + "'").status, 1);
    project.Write("file", "x");
    EXPECT_EQ(Run_Program(Cli, "check '" + project.File("file") + "'").status, 1);
}

TEST(CheckCommand, LeavesADamagedSettingsFileAlone)
{
    App_Folder app;
    app.Write("Quorvex.xml", "<Conf_Settings><lastlang>");
    TempDir project;
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "ParGen.xml: Error NTP!! Poll Time must be between 0 and 10000000 seconds\n");
    EXPECT_EQ(app.Read("Quorvex.xml"), "<Conf_Settings><lastlang>");
    EXPECT_FALSE(std::filesystem::exists(app.File("Quorvex.xml.bad")));
}
