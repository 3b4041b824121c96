// cfg5210-cli build and inspect, run as the programs they are.
#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

struct CliRun {
    int exit_code;
    std::string out, err;
};

// Runs the built cfg5210-cli through the shell, with stdout and stderr sent to files in scratch,
// and returns the exit code with both texts; a run that did not exit normally gives -1.
CliRun Cli(const std::string& args, const TempDir& scratch)
{
    std::string command = std::string(TEST_BIN_DIR) + "/cfg5210-cli " + args + " >" +
                          scratch.File("out.txt") + " 2>" + scratch.File("err.txt");
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch.Read("out.txt"), scratch.Read("err.txt")};
}

TEST(CliImageCommands, BuildWritesTheCompiledBanks)
{
    ProjectFolder p;
    TempDir scratch;
    p.ParGen({{"MQTT_Server_URL", "broker"}});
    p.Topics({}, {Subscribe_Row({{"Topic", "a/b"}})});
    CliRun r = Cli("build " + p.path, scratch);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The banks written by the command must match, byte for byte, the ones built in-process from
    // the same folder.
    CompiledBanks banks = p.Build();
    EXPECT_EQ(p.Read("bin/bank1.bin"), banks.bank1);
    EXPECT_EQ(p.Read("bin/bank2.bin"), banks.bank2);

    // inspect reads back the bin files that the build just wrote.
    r = Cli("inspect " + p.path, scratch);
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_NE(r.out.find("Server_Address_Add = 0x802AE -> \"broker\"\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Verdict = consistent"), std::string::npos);
}

TEST(CliImageCommands, BuildFailureReportsAndKeepsTheOldBanks)
{
    ProjectFolder p;
    TempDir scratch;
    p.Write("bin/bank1.bin", "old 1");
    p.Write("bin/bank2.bin", "old 2");
    // A publish row with an empty QoS makes the build fail; the error names the row, and the bin
    // files keep their old content.
    p.Topics({Publish_Row({{"QoS", ""}})}, {});
    CliRun r = Cli("build " + p.path, scratch);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("publish row 1"), std::string::npos) << r.err;
    EXPECT_EQ(p.Read("bin/bank1.bin"), "old 1");
    EXPECT_EQ(p.Read("bin/bank2.bin"), "old 2");

    r = Cli("build " + p.File("bin/bank1.bin"), scratch);  // a file, not a folder
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("not a project folder"), std::string::npos) << r.err;
    EXPECT_EQ(Cli("build " + p.File("missing"), scratch).exit_code, 1);
}

TEST(CliImageCommands, InspectFailsOnDamagedOrMissingBanks)
{
    ProjectFolder p;
    TempDir scratch;
    // Before any build there are no bank files, and the error names bank1.bin.
    CliRun r = Cli("inspect " + p.path, scratch);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("bank1.bin"), std::string::npos) << r.err;

    CompiledBanks banks = p.Build();
    p.Write("bin/bank1.bin", banks.bank1);
    // A bank 2 cut to 600 bytes is still inspected, but the verdict on stdout is inconsistent and
    // the exit code is 1.
    p.Write("bin/bank2.bin", banks.bank2.substr(0, 600));
    r = Cli("inspect " + p.path, scratch);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("Verdict = inconsistent"), std::string::npos) << r.out;
}

}  // namespace
