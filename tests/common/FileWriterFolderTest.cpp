// Replacing files inside a folder by replacing the folder: what of the user's it keeps, what a
// failure leaves, and how it finds a folder that an earlier kill left renamed away.
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/WriteSteps.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Files = std::vector<std::pair<std::string, std::string_view>>;
const Files New_Pair = {{"bank1.bin", "new 1"}, {"bank2.bin", "new 2"}};

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Every path under `folder` with the content of the files and the kind of everything else.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        std::string rel = fs::relative(e.path(), folder).string();
        if (e.is_symlink())
            all[rel] = "link to " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            all[rel] =
                (std::stringstream() << std::ifstream(e.path(), std::ios::binary).rdbuf()).str();
        else
            all[rel] = e.is_directory() ? "folder" : "other";
    }
    return all;
}

struct stat Stat(const std::string& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

struct Step_Hook {
    explicit Step_Hook(Write_Step_Hook hook) { Set_Write_Step_Hook(std::move(hook)); }
    ~Step_Hook() { Set_Write_Step_Hook({}); }
};

int Refuse(std::string_view step, std::string_view refused, int err)
{
    return step == refused ? err : 0;
}

void Write_Old_Pair(const TempDir& dir, const std::string& folder = "bin")
{
    dir.Write(folder + "/bank1.bin", "old 1");
    dir.Write(folder + "/bank2.bin", "old 2");
}

TEST(FileWriterFolder, KeepsEverythingElseInTheFolderWithItsPermissions)
{
    for (bool links : {true, false}) {
        SCOPED_TRACE(links ? "with hard links" : "without hard links");
        TempDir dir;
        Write_Old_Pair(dir);
        fs::permissions(dir.File("bin/bank1.bin"), static_cast<fs::perms>(0640));
        dir.Write("bin/script.sh", "#!/bin/sh\n");
        fs::permissions(dir.File("bin/script.sh"), static_cast<fs::perms>(0750));
        dir.Write("bin/archive/2023/bank1.bin", "kept by hand");
        fs::create_symlink("../elsewhere", dir.File("bin/outside"));  // dangling, kept as it is
        fs::permissions(dir.File("bin/archive"), static_cast<fs::perms>(0555));
        fs::permissions(dir.File("bin"), static_cast<fs::perms>(0751));
        struct stat script_before = Stat(dir.File("bin/script.sh"));

        Step_Hook hook(
            [links](std::string_view s) { return links ? 0 : Refuse(s, "link", EPERM); });
        Replace_Files_In_Folder(dir.File("bin"), New_Pair);

        EXPECT_EQ(dir.Read("bin/bank1.bin"), "new 1");
        EXPECT_EQ(dir.Read("bin/bank2.bin"), "new 2");
        EXPECT_EQ(Stat(dir.File("bin/bank1.bin")).st_mode & 07777, 0640u);
        EXPECT_EQ(dir.Read("bin/archive/2023/bank1.bin"), "kept by hand");
        EXPECT_EQ(fs::read_symlink(dir.File("bin/outside")), "../elsewhere");
        struct stat script = Stat(dir.File("bin/script.sh"));
        EXPECT_EQ(script.st_mode & 07777, 0750u);
        EXPECT_EQ(script.st_mtim.tv_sec, script_before.st_mtim.tv_sec);
        // A hard link is the very file, not a copy of it.
        EXPECT_EQ(script.st_ino == script_before.st_ino, links);
        EXPECT_EQ(Stat(dir.File("bin/archive")).st_mode & 07777, 0555u);
        EXPECT_EQ(Stat(dir.File("bin")).st_mode & 07777, 0751u);
        EXPECT_EQ(Names(dir.path), std::set<std::string>{"bin"});
        fs::permissions(dir.File("bin/archive"), fs::perms::owner_all);  // so that TempDir can go
    }
}

// A bin folder that is a link to one elsewhere stays a link; the folder it leads to is replaced.
TEST(FileWriterFolder, ReplacesTheFolderALinkLeadsTo)
{
    TempDir dir;
    Write_Old_Pair(dir, "shared/banks");
    dir.Write("project/ParGen.xml", "<ParGen/>");
    fs::create_symlink("../shared/banks", dir.File("project/bin"));
    Replace_Files_In_Folder(dir.File("project/bin"), New_Pair);
    EXPECT_TRUE(fs::is_symlink(dir.File("project/bin")));
    EXPECT_EQ(dir.Read("shared/banks/bank1.bin"), "new 1");
    EXPECT_EQ(dir.Read("shared/banks/bank2.bin"), "new 2");
    EXPECT_EQ(Names(dir.File("shared")), std::set<std::string>{"banks"});

    // Killed between the renames, the link leads nowhere until the next write puts the
    // previous folder back where it leads.
    fs::rename(dir.File("shared/banks"), dir.File("shared/.banks.cfg5210-old-Ab12Cd"));
    Replace_Files_In_Folder(dir.File("project/bin"),
                            {{"bank1.bin", "newer 1"}, {"bank2.bin", "newer 2"}});
    EXPECT_TRUE(fs::is_symlink(dir.File("project/bin")));
    EXPECT_EQ(dir.Read("shared/banks/bank1.bin"), "newer 1");
    EXPECT_EQ(Names(dir.File("shared")), std::set<std::string>{"banks"});
}

TEST(FileWriterFolder, AFailureKeepsTheOldFolderAsItWasAndLeavesNothing)
{
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> setup;
        Write_Step_Hook hook;
    };
    auto fifo = [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.File("bin/pipe").c_str(), 0600), 0); };
    int renames = 0;
    Case cases[] = {
        {"a bank is a folder",
         [](const TempDir& d) {
             fs::remove(d.File("bin/bank2.bin"));
             d.Write("bin/bank2.bin/x", "mine");
         },
         {}},
        {"a named pipe and no hard links", fifo,
         [](std::string_view s) { return Refuse(s, "link", EPERM); }},
        {"no room for a bank", {}, [](std::string_view s) { return Refuse(s, "write", ENOSPC); }},
        {"the swap fails", {}, [](std::string_view s) { return Refuse(s, "exchange", EIO); }},
        {"no swap, and the new folder cannot be renamed in",
         {},
         [&renames](std::string_view s) {
             if (s == "exchange") return EINVAL;
             return s == "rename" && ++renames == 2 ? EIO : 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Write_Old_Pair(dir);
        dir.Write("bin/notes.txt", "mine");
        if (c.setup) c.setup(dir);
        std::map<std::string, std::string> before = Snapshot(dir.File("bin"));
        {
            Step_Hook hook(c.hook);
            EXPECT_THROW(Replace_Files_In_Folder(dir.File("bin"), New_Pair), FileError);
        }
        EXPECT_EQ(Snapshot(dir.File("bin")), before);
        EXPECT_EQ(dir.Read("bin/bank1.bin"), "old 1");
        EXPECT_EQ(Names(dir.path), std::set<std::string>{"bin"});
    }
}

TEST(FileWriterFolder, AMissingFolderOrAFileInItsPlaceIsAnErrorAndNothingIsMade)
{
    for (bool file_in_its_place : {false, true}) {
        TempDir dir;
        if (file_in_its_place) dir.Write("bin", "not a folder");
        try {
            Replace_Files_In_Folder(dir.File("bin"), New_Pair);
            ADD_FAILURE() << "wrote without a folder";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(dir.File("bin")), std::string::npos) << e.what();
        }
        EXPECT_EQ(Names(dir.path),
                  file_in_its_place ? std::set<std::string>{"bin"} : std::set<std::string>{});
        if (file_in_its_place) {
            EXPECT_EQ(dir.Read("bin"), "not a folder");
        }
    }
}

// A kill between renaming the old folder away and the new one in leaves no bin, but the old
// folder under a name of the writer's own; the next write puts it back before anything else.
// What the writer leaves beside the folder goes; names it never gives stay.
TEST(FileWriterFolder, PutsBackAFolderAKillLeftRenamedAwayAndTidiesOnlyItsOwn)
{
    TempDir dir;
    Write_Old_Pair(dir, ".bin.cfg5210-old-Ab12Cd");
    dir.Write(".bin.cfg5210-old-Ab12Cd/notes.txt", "mine");
    dir.Write(".bin.cfg5210-new-Xy98Zw/bank1.bin", "half written");
    const std::set<std::string> not_ours = {".bin.new-Ab12Cd", "bin.old", ".bin.cfg5210-new-Ab12",
                                            ".bin2.cfg5210-new-Ab12Cd"};
    for (const std::string& n : not_ours) dir.Write(n + "/f", "keep");

    Replace_Files_In_Folder(dir.File("bin"), New_Pair);

    EXPECT_EQ(dir.Read("bin/bank1.bin"), "new 1");
    EXPECT_EQ(dir.Read("bin/notes.txt"), "mine");
    std::set<std::string> expected = not_ours;
    expected.insert("bin");
    EXPECT_EQ(Names(dir.path), expected);
}

}  // namespace
