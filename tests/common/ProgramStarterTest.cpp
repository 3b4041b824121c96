/*
 * Tests for starting external programs. A parameter string is split into arguments with no shell
 * expansion, a program is waited for up to a time limit, and a program still running at the limit
 * is counted as abandoned until a later reap collects it. Children reads /proc to check that no
 * child, zombies included, is left after each test. Script writes a shell script into the
 * temporary folder and makes it executable.
 */
#include "common/ProgramStarter.h"

#include "TempDir.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// state is the single letter the kernel gives, such as 'Z' for a zombie. name is the command name
// found between the parentheses.
struct Child {
    pid_t pid;
    char state;
    std::string name;
};

// The children of this process as the kernel lists them, zombies included.
std::vector<Child> Children()
{
    std::vector<Child> children;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::ifstream in(e.path() / "stat");
        std::string line;
        // Entries that are not processes, or that ended meanwhile, give no line and are skipped.
        if (!std::getline(in, line)) continue;
        // The command name may itself hold spaces or parentheses, so its end is the last ')'. The
        // state and parent pid begin two characters later, after ") ". For "1234 (prog.sh) S 1000
        // ..." this gives 'S' and 1000.
        size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        std::sscanf(line.c_str() + close + 2, "%c %d", &state, &ppid);
        if (ppid == getpid())
            children.push_back({std::stoi(line.substr(0, open)), state,
                                line.substr(open + 1, close - open - 1)});
    }
    return children;
}

std::string Script(const TempDir& dir, const std::string& body)
{
    dir.Write("prog.sh", "#!/bin/sh\n" + body);
    // Mode 0755 lets the program be run directly, through the script's #! line.
    chmod(dir.File("prog.sh").c_str(), 0755);
    return dir.File("prog.sh");
}

TEST(SplitParameters, BlanksSeparateAndQuotesGroup)
{
    struct Case {
        const char* text;
        std::vector<std::string> args;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"one", {"one"}},
        {"  one   two\tthree ", {"one", "two", "three"}},
        {"\"two words\" x", {"two words", "x"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\" x", {"", "x"}},
        {"$HOME *;ls", {"$HOME", "*;ls"}},
    };
    // Quotes group text and are dropped, and quoted parts join the letters around them, so a"b c"d
    // gives "ab cd". "" gives an empty argument, and $HOME, * and ; stay literal.
    for (const Case& c : cases) EXPECT_EQ(Split_Parameters(c.text), c.args) << c.text;
}

TEST(StartProgram, ProgramThatEndsAtOnceIsAwaitedAndReaped)
{
    TempDir dir;
    // Each argument is written in brackets, which makes empty arguments and embedded spaces
    // visible in args.txt.
    std::string prog = Script(dir, "for a in \"$@\"; do echo \"[$a]\"; done > '" +
                                       dir.File("args.txt") + "'\n");
    auto start = std::chrono::steady_clock::now();
    Program_Result r = Start_Program(prog, "one \"two three\" \"\" $HOME *", false);
    EXPECT_TRUE(r.started && r.ended);
    EXPECT_EQ(r.exit_code, 0);
    // A wide bound: the program ends at once, so the call should not wait anywhere near a limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    // The file is complete when the call returns: the program has ended.
    EXPECT_EQ(dir.Read("args.txt"), "[one]\n[two three]\n[]\n[$HOME]\n[*]\n");
    // No child and no zombie is left, so the ended program was reaped, and none counts as
    // abandoned.
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(Abandoned_Program_Count(), 0);
}

TEST(StartProgram, MissingProgramReturnsWithoutAChild)
{
    TempDir dir;
    EXPECT_FALSE(Start_Program(dir.File("no-such-program"), "", true).started);
    EXPECT_FALSE(Start_Program(dir.File(""), "x", false).started);  // a folder is no program
    // A program that runs and exits with a nonzero code is still started and ended, and its code,
    // 3, is reported.
    Program_Result failing = Start_Program(Script(dir, "exit 3\n"), "", false);
    EXPECT_TRUE(failing.started && failing.ended);
    EXPECT_EQ(failing.exit_code, 3);
    EXPECT_TRUE(Children().empty());
}

TEST(StartProgram, ProgramOutlivingTheLimitIsLeftRunningThenReaped)
{
    TempDir dir;
    // exec makes sleep the child itself rather than a grandchild, so exactly one child exists and
    // SIGKILL below ends the program.
    std::string prog = Script(dir, "exec sleep 30\n");
    auto start = std::chrono::steady_clock::now();
    Program_Result r = Start_Program(prog, "", false, 200ms);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.ended);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    std::vector<Child> running = Children();
    ASSERT_EQ(running.size(), 1u);
    // A state other than 'Z' shows the program is still running when the call returns, rather than
    // ended and left unreaped.
    EXPECT_NE(running[0].state, 'Z');
    EXPECT_EQ(Abandoned_Program_Count(), 1);

    kill(running[0].pid, SIGKILL);
    // Polls for up to 500 times 10 ms, about 5 s, until the killed program has been reaped.
    for (int i = 0; i < 500 && Abandoned_Program_Count() > 0; ++i) {
        std::this_thread::sleep_for(10ms);
        Reap_Abandoned_Programs();
    }
    EXPECT_EQ(Abandoned_Program_Count(), 0);
    EXPECT_TRUE(Children().empty());
}

TEST(StartProgram, NextCallReapsAnEarlierAbandonedProgram)
{
    TempDir dir;
    // A 50 ms limit for a 0.3 s sleep leaves the program abandoned. After the 600 ms wait it has
    // ended, and the next Start_Program call must reap it.
    Start_Program(Script(dir, "sleep 0.3\n"), "", false, 50ms);
    ASSERT_EQ(Abandoned_Program_Count(), 1);
    std::this_thread::sleep_for(600ms);
    Start_Program("/bin/true", "", false);
    EXPECT_EQ(Abandoned_Program_Count(), 0);
    EXPECT_TRUE(Children().empty());
}

}  // namespace
