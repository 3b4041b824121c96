// Writing single files and sets of files: permissions, failures part way, and what the writer
// leaves beside its targets.
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/WriteSteps.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Lists only the names directly inside the folder, not inside subfolders, so a test can compare
// what stands beside its targets before and after a write. A missing folder makes the directory
// iterator throw.
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Keeps the permission bits together with the setuid, setgid and sticky bits, which is why the
// mask is 07777. A path that cannot be stat'ed gives 0, and no case expects 0, so a missing file
// always fails the check.
mode_t Mode(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Installs a step hook for one test.
struct Step_Hook {
    // The destructor puts back an empty hook, so the injected failures end with the scope even
    // when an expectation fails early.
    explicit Step_Hook(Write_Step_Hook hook) { Set_Write_Step_Hook(std::move(hook)); }
    ~Step_Hook() { Set_Write_Step_Hook({}); }
};

// Fails the n-th step of the given name (counting from 1) with `err`.
Write_Step_Hook Fail_Nth(std::string name, int n, int err)
{
    // Because of the short-circuit, seen only counts steps whose name matches. For
    // Fail_Nth("rename", 2, EIO) the first rename gets 0, the second gets EIO and the third gets 0
    // again. Each copy of the hook keeps its own count.
    return [name, n, err, seen = 0](std::string_view step) mutable {
        return step == name && ++seen == n ? err : 0;
    };
}

// ::umask returns the mask it replaces, and the destructor restores it, so later cases and tests
// run under the mask the process started with.
struct Umask {
    mode_t saved;
    explicit Umask(mode_t m) : saved(::umask(m)) {}
    ~Umask() { ::umask(saved); }
};

TEST(FileWriter, NewFilesGetTheUsualPermissionsAndExistingOnesKeepTheirs)
{
    struct Case {
        mode_t umask;
        int existing;  // -1: no file yet
        mode_t expected;
    } cases[] = {
        {022, -1, 0644}, {077, -1, 0600}, {022, 0640, 0640}, {077, 0664, 0664}, {0, 0400, 0400},
    };
    // Each case gets a fresh folder. A new file gets 0666 minus the umask, so 022 gives 0644 and
    // 077 gives 0600. An existing file keeps its mode whatever the umask is, even 0400, which its
    // owner cannot write to.
    for (const Case& c : cases) {
        TempDir dir;
        Umask mask(c.umask);
        if (c.existing >= 0) {
            dir.Write("a.xml", "old");
            fs::permissions(dir.File("a.xml"), static_cast<fs::perms>(c.existing));
        }
        Write_File_Replacing(dir.File("a.xml"), "new");
        EXPECT_EQ(dir.Read("a.xml"), "new");
        // std::oct stays in effect for both streamed values, so a failure prints the umask and the
        // earlier mode in octal.
        EXPECT_EQ(Mode(dir.File("a.xml")), c.expected) << std::oct << c.umask << " " << c.existing;
    }
}

TEST(FileWriter, RefusesTargetsThatCannotBeFilesAndKeepsThemAsTheyAre)
{
    TempDir dir;
    dir.Write("folder/inside", "x");
    // Three targets are refused: one whose parent folder is missing, one that is a folder, and one
    // written with a trailing slash.
    EXPECT_THROW(Write_File_Replacing(dir.File("nofolder/x.xml"), "x"), FileError);
    EXPECT_THROW(Write_File_Replacing(dir.File("folder"), "x"), FileError);
    EXPECT_THROW(Write_File_Replacing(dir.File("folder/"), "x"), FileError);
    EXPECT_EQ(dir.Read("folder/inside"), "x");
    // Only the folder is left, so a refused write leaves no temporary or backup behind.
    EXPECT_EQ(Names(dir.path), std::set<std::string>{"folder"});
}

// A set written together must keep every old file when one of them fails, whatever else stands
// in the folder and whether or not the file system has hard links for the backups.
TEST(FileWriter, AFailedSetKeepsEveryOldFileAndTheUsersOwnFiles)
{
    struct Case {
        const char* name;
        bool bank2_is_folder;
        bool user_old_is_folder;  // a bank1.bin.old of the user's that cannot simply be removed
        Write_Step_Hook hook;
    };
    // Every hard-link attempt fails with EPERM, which makes the writer keep its backups some other
    // way, while Fail_Nth still fails the second rename. The lambda owns its own copy of
    // Fail_Nth's counter.
    auto no_links_and_second_rename_fails =
        [fail = Fail_Nth("rename", 2, EIO)](std::string_view s) mutable {
            return s == "link" ? EPERM : fail(s);
        };
    Case cases[] = {
        {"second target is a folder", true, false, {}},
        {"user's folder named like a backup, second target a folder", true, true, {}},
        {"second rename fails", false, false, Fail_Nth("rename", 2, EIO)},
        {"no hard links, second rename fails", false, true, no_links_and_second_rename_fails},
        {"writing the second file fails", false, false, Fail_Nth("write", 2, ENOSPC)},
    };
    for (Case& c : cases) {
        TempDir dir;
        dir.Write("bin/bank1.bin", "old1");
        if (c.bank2_is_folder)
            dir.Write("bin/bank2.bin/x", "folder content");
        else
            dir.Write("bin/bank2.bin", "old2");
        // Puts a file or folder of the user's at a name a backup of bank1.bin could take. The
        // writer must neither overwrite it nor remove it when it rolls back.
        dir.Write(c.user_old_is_folder ? "bin/bank1.bin.old/mine" : "bin/bank1.bin.old", "user's");
        // Snapshot taken before the write, so the check after it catches any leftover backup or
        // temporary, and any removed entry.
        std::set<std::string> before = Names(dir.File("bin"));
        {
            // The hook lives only for the write, so reading the files afterwards runs with no
            // injected failures.
            Step_Hook hook(c.hook);
            EXPECT_THROW(Write_Files_Together({{dir.File("bin/bank1.bin"), "new1"},
                                               {dir.File("bin/bank2.bin"), "new2"}}),
                         FileError)
                << c.name;
        }
        EXPECT_EQ(dir.Read("bin/bank1.bin"), "old1") << c.name;
        EXPECT_EQ(dir.Read(c.bank2_is_folder ? "bin/bank2.bin/x" : "bin/bank2.bin"),
                  c.bank2_is_folder ? "folder content" : "old2")
            << c.name;
        EXPECT_EQ(dir.Read(c.user_old_is_folder ? "bin/bank1.bin.old/mine" : "bin/bank1.bin.old"),
                  "user's")
            << c.name;
        // The same names as before means the rollback removed every temporary and backup it made
        // and kept every entry of the user's.
        EXPECT_EQ(Names(dir.File("bin")), before) << c.name;
    }
}

TEST(FileWriter, ASetWrittenWithoutHardLinksStillReplacesEveryFile)
{
    TempDir dir;
    dir.Write("a", "old a");
    dir.Write("a.old", "user's");
    // With no hard links at all, the set must still be written in full. The user's a.old must stay
    // as it was, and b, which did not exist before, is created.
    Step_Hook hook([](std::string_view s) { return s == "link" ? EPERM : 0; });
    Write_Files_Together({{dir.File("a"), "new a"}, {dir.File("b"), "new b"}},
                         Write_Durability::Cached);
    EXPECT_EQ(dir.Read("a"), "new a");
    EXPECT_EQ(dir.Read("b"), "new b");
    EXPECT_EQ(dir.Read("a.old"), "user's");
    // Exactly three names means no backup or temporary is left after the set succeeds.
    EXPECT_EQ(Names(dir.path), (std::set<std::string>{"a", "a.old", "b"}));
}

// What killed writers left beside a target goes with the next write of it; names the writer
// never gives, and temporaries a running writer still holds, stay.
TEST(FileWriter, TidiesOnlyItsOwnLeftoversThatNoRunningWriterHolds)
{
    TempDir dir;
    // These are the names the next write must remove. The kept set shows the limits: the random
    // part must be exactly six letters or digits (five, seven or a "!" stay), it must belong to
    // this target (".b.xml" stays), and only the "new" and "old" kinds count ("tmp" stays).
    const std::set<std::string> leftovers = {
        ".a.xml.cfg5210-new-Ab12Cd",
        ".a.xml.cfg5210-old-zzzzzz",
        "a.xml.tmpAbC123",
    };
    const std::set<std::string> kept = {
        "a.xml.old",
        "a.xml.tmp",
        "a.xml.tmpABC12",
        ".a.xml.cfg5210-new-Ab12C!",
        ".b.xml.cfg5210-new-Ab12Cd",
        "a.xml.tmpAbC1234",
        ".a.xml.cfg5210-tmp-Ab12Cd",
        "xa.xml.tmpAbC123",
        ".a.xml.cfg5210-new-HeLd01",  // held by a running writer, below
    };
    for (const std::string& n : leftovers) dir.Write(n, "stale");
    // A leftover of the new kind that is a folder with nested content is removed as well, since it
    // does not appear in the expected names.
    dir.Write(".a.xml.cfg5210-new-Q1w2E3/inside/deep", "stale folder");
    for (const std::string& n : kept) dir.Write(n, "keep");
    // A folder that matches the plain temporary pattern stays, unlike the folder above.
    dir.Write("a.xml.tmpXyZ789/mine", "a folder is never an earlier temporary");
    // An exclusive flock on this leftover stands for a writer that is still running. The write
    // below must leave the file alone because the lock is held.
    int held = ::open(dir.File(".a.xml.cfg5210-new-HeLd01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The lock is held for the whole write and released only after it returns.
    Write_File_Replacing(dir.File("a.xml"), "new");
    ::close(held);

    std::set<std::string> expected = kept;
    // After the write, the folder holds the kept names, the new target and the folder of the
    // user's, and none of the removable leftovers.
    expected.insert({"a.xml", "a.xml.tmpXyZ789"});
    EXPECT_EQ(Names(dir.path), expected);
    for (const std::string& n : kept) EXPECT_EQ(dir.Read(n), "keep") << n;
}

}  // namespace
