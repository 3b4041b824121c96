// Crashing the writer at every step in turn. A forked child runs the write with a step hook that
// ends the child with _exit before step k, the way kill -9 would; the parent then looks at what
// is on the disk, runs the same write normally, and looks again. k counts up until the child
// gets through the whole write.
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/WriteSteps.h"
#include "image/ImageCompiler.h"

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

// A project whose bin folder holds a bank pair and things of the user's that must survive.
struct Bank_Project {
    TempDir dir;
    CompiledBanks old_banks{std::string(2048, '1'), std::string(5000, '2')};
    CompiledBanks new_banks{std::string(2048, 'A'), std::string(7000, 'B')};

    void Prepare()
    {
        fs::remove_all(dir.path);
        dir.Write("ParGen.xml", "<ParGen/>");
        dir.Write("bin/bank1.bin", old_banks.bank1);
        dir.Write("bin/bank2.bin", old_banks.bank2);
        dir.Write("bin/bank1.bin.old", "the user's own copy");
        dir.Write("bin/notes/2024/site.txt", "commissioned on site");
        fs::create_symlink("notes/2024/site.txt", dir.File("bin/site"));
    }
    std::string Pair_In(const std::string& folder) const
    {
        std::string b1 = dir.Read(folder + "/bank1.bin"), b2 = dir.Read(folder + "/bank2.bin");
        if (b1 == old_banks.bank1 && b2 == old_banks.bank2) return "old";
        if (b1 == new_banks.bank1 && b2 == new_banks.bank2) return "new";
        return "mixed or partial";
    }
    void Expect_Users_Files_In(const std::string& folder) const
    {
        EXPECT_EQ(dir.Read(folder + "/bank1.bin.old"), "the user's own copy");
        EXPECT_EQ(dir.Read(folder + "/notes/2024/site.txt"), "commissioned on site");
        EXPECT_EQ(fs::read_symlink(dir.File(folder + "/site")), "notes/2024/site.txt");
        EXPECT_EQ(
            Names(dir.File(folder)),
            (std::set<std::string>{"bank1.bin", "bank2.bin", "bank1.bin.old", "notes", "site"}));
    }
    // The folder a kill between the two renames leaves in place of bin.
    std::string Renamed_Away_Bin() const
    {
        for (const std::string& n : Names(dir.path))
            if (n.starts_with(".bin.cfg5210-old-")) return n;
        return "";
    }
};

// The pair must never be mixed: a kill at any step leaves the old pair or the new one, the
// user's other files in bin stay, and the next build leaves no folder or file of the writer's.
TEST(FileWriterCrash, TheBankPairIsAllOldOrAllNewAfterAKillAtAnyStep)
{
    const Injection injections[] = {
        {"folders swap in one step", {}},
        {"no swapping", [](std::string_view s) { return Refuse(s, {"exchange"}, EINVAL); }},
        {"no hard links", [](std::string_view s) { return Refuse(s, {"link"}, EPERM); }},
        {"neither",
         [](std::string_view s) {
             return Refuse(s, {"exchange"}, ENOSYS) + Refuse(s, {"link"}, EMLINK);
         }},
    };
    for (const Injection& injection : injections) {
        Bank_Project p;
        std::set<std::string> seen;
        auto write = [&] { Save_Banks(p.dir.path, p.new_banks); };
        Sweep([&] { p.Prepare(); }, write, injection.hook,
              [&](int k) {
                  SCOPED_TRACE(std::string(injection.name) + ", crash before step " +
                               std::to_string(k));
                  std::string bin = fs::exists(p.dir.File("bin")) ? "bin" : p.Renamed_Away_Bin();
                  ASSERT_FALSE(bin.empty()) << "neither bin nor a previous bin";
                  std::string pair = p.Pair_In(bin);
                  EXPECT_NE(pair, "mixed or partial");
                  p.Expect_Users_Files_In(bin);
                  seen.insert(bin == "bin" ? pair : "bin renamed away, " + pair);
                  write();
                  EXPECT_EQ(p.Pair_In("bin"), "new");
                  p.Expect_Users_Files_In("bin");
                  EXPECT_EQ(Names(p.dir.path), (std::set<std::string>{"ParGen.xml", "bin"}));
              });
        // The sweep must have crossed the moment the pair changes.
        EXPECT_TRUE(seen.count("old") && seen.count("new")) << injection.name;
        bool swaps = injection.name == std::string("folders swap in one step") ||
                     injection.name == std::string("no hard links");
        EXPECT_EQ(seen.count("bin renamed away, old"), swaps ? 0u : 1u) << injection.name;
    }
}

}  // namespace
