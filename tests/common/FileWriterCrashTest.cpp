// Crashing the writer at every step in turn. A forked child runs the write with a step hook that
// ends the child with _exit before step k, the way kill -9 would; the parent then looks at what
// is on the disk, runs the same write normally, and looks again. k counts up until the child
// gets through the whole write.
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/WriteSteps.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int Crashed = 86;
constexpr int Max_Steps = 5000;

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Runs `write` in a child that dies before step `k`, with `inject` deciding the fate of the
// steps before it. Returns whether the child died rather than finishing the write.
bool Crash_Before_Step(int k, const std::function<void()>& write, const Write_Step_Hook& inject)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        Set_Write_Step_Hook([k, inject, n = 0](std::string_view step) mutable {
            if (n++ == k) ::_exit(Crashed);
            return inject ? inject(step) : 0;
        });
        try {
            write();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "step " << k;
    int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == Crashed || code == 0) << "step " << k << ": the write failed";
    return code == Crashed;
}

// Calls `check(k)` after a crash before each step k, and `check(-1)` after a whole write.
// Returns the number of crashes.
int Sweep(const std::function<void()>& prepare, const std::function<void()>& write,
          const Write_Step_Hook& inject, const std::function<void(int)>& check)
{
    for (int k = 0; k < Max_Steps; ++k) {
        prepare();
        if (!Crash_Before_Step(k, write, inject)) {
            check(-1);
            return k;
        }
        check(k);
        if (::testing::Test::HasFailure()) return k;
    }
    ADD_FAILURE() << "the write never finished";
    return Max_Steps;
}

struct Injection {
    const char* name;
    Write_Step_Hook hook;
};

int Refuse(std::string_view step, std::initializer_list<std::string_view> steps, int err)
{
    for (std::string_view s : steps)
        if (step == s) return err;
    return 0;
}

const Injection Single_File_Injections[] = {
    {"as the system allows", {}},
    {"no unnamed files",
     [](std::string_view s) { return Refuse(s, {"open unnamed"}, EOPNOTSUPP); }},
};

TEST(FileWriterCrash, AFileIsOldOrNewAfterAKillAndTheNextWriteLeavesNothingBehind)
{
    const std::string old_text(300000, 'o'), new_text(200000, 'n');
    for (const Injection& injection : Single_File_Injections) {
        TempDir dir;
        const std::string path = dir.File("Quorvex.xml");
        auto prepare = [&] { dir.Write("Quorvex.xml", old_text); };
        auto write = [&] { Write_File_Replacing(path, new_text); };
        int crashes = Sweep(prepare, write, injection.hook, [&](int k) {
            std::string now = dir.Read("Quorvex.xml");
            EXPECT_TRUE(now == old_text || now == new_text) << injection.name << ", step " << k;
            write();
            EXPECT_EQ(dir.Read("Quorvex.xml"), new_text);
            EXPECT_EQ(Names(dir.path), std::set<std::string>{"Quorvex.xml"})
                << injection.name << ", step " << k;
        });
        EXPECT_GT(crashes, 3) << injection.name;
    }
}

// Files written together are each whole after a kill, though not necessarily all from the same
// write; the next write leaves only the targets.
TEST(FileWriterCrash, FilesWrittenTogetherAreEachWholeAfterAKill)
{
    TempDir dir;
    auto prepare = [&] {
        dir.Write("a.xml", "old a");
        dir.Write("b.xml", "old b");
    };
    auto write = [&] {
        Write_Files_Together({{dir.File("a.xml"), "new a"}, {dir.File("b.xml"), "new b"}});
    };
    auto no_links = [](std::string_view s) { return Refuse(s, {"link"}, EPERM); };
    for (const Write_Step_Hook& inject : {Write_Step_Hook{}, Write_Step_Hook{no_links}}) {
        Sweep(prepare, write, inject, [&](int k) {
            EXPECT_TRUE(dir.Read("a.xml") == "old a" || dir.Read("a.xml") == "new a") << k;
            EXPECT_TRUE(dir.Read("b.xml") == "old b" || dir.Read("b.xml") == "new b") << k;
            write();
            EXPECT_EQ(Names(dir.path), (std::set<std::string>{"a.xml", "b.xml"})) << k;
        });
    }
}

}  // namespace
