// What counts as a project file that is there, one that is not, and one that is there but cannot
// be read; and reads that stop, whatever stands at the path.
#include "common/FileError.h"
#include "common/FileReader.h"

#include "HostileFiles.h"
#include "Sanitizers.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Message_Of(const std::function<void()>& call)
{
    try {
        call();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no FileError)";
}

void Expect_Names(const std::string& message, const std::string& path, const char* cause)
{
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(cause), std::string::npos) << message;
}

// The body of the child process below: exits 0 only when `call` throws FileError.
[[noreturn]] void Exit_With_Verdict(const std::function<void()>& call)
{
    ::alarm(30);
    const rlimit memory{rlim_t(1) << 30, rlim_t(1) << 30};
    ::setrlimit(RLIMIT_AS, &memory);
    try {
        call();
    } catch (const FileError&) {
        std::_Exit(0);
    }
    std::_Exit(1);
}

// Runs `call` in a child process that may neither block nor grow for ever: before the reads
// refused such files, a FIFO blocked the open and /dev/zero was read until memory ran out.
void Expect_Refused_Without_Hanging(const std::function<void()>& call)
{
    EXPECT_EXIT(Exit_With_Verdict(call), ::testing::ExitedWithCode(0), "");
}

TEST(ProjectFilePresent, OnlyNothingAtAllIsAbsent)
{
    TempDir dir;
    EXPECT_FALSE(Project_File_Present(dir.File("missing.xml")));
    dir.Write("plain.xml", "<a/>");
    EXPECT_TRUE(Project_File_Present(dir.File("plain.xml")));
    fs::create_symlink(dir.File("plain.xml"), dir.File("link.xml"));
    EXPECT_TRUE(Project_File_Present(dir.File("link.xml")));
    dir.Write("empty.xml", "");
    EXPECT_TRUE(Project_File_Present(dir.File("empty.xml")));  // there, and the XML reader says why not
    int i = 0;
    for (const Hostile& h : Hostile_Files) {
        const std::string path = dir.File("ParGen" + std::to_string(++i) + ".xml");
        h.make(path);
        Expect_Names(Message_Of([&] { Project_File_Present(path); }), path, h.cause);
    }
    // A path that runs through a file is no missing file either.
    Expect_Names(Message_Of([&] { Project_File_Present(dir.File("plain.xml/x.xml")); }),
                 dir.File("plain.xml/x.xml"), "Not a directory");
}

// Permission denied is never "absent": a folder that cannot be searched hides whether the file
// is there, and a file that cannot be read is there.
TEST(ProjectFilePresent, PermissionDeniedIsAnErrorNotAnAbsence)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root may search every folder and read every file";
    TempDir dir;
    dir.Write("locked/ParGen.xml", "<a/>");
    dir.Write("unreadable.xml", "<a/>");
    fs::permissions(dir.File("locked"), fs::perms::none);
    fs::permissions(dir.File("unreadable.xml"), fs::perms::none);
    const std::string hidden = dir.File("locked/ParGen.xml");
    const std::string message = Message_Of([&] { Project_File_Present(hidden); });
    fs::permissions(dir.File("locked"), fs::perms::owner_all);
    Expect_Names(message, hidden, "Permission denied");
    EXPECT_TRUE(Project_File_Present(dir.File("unreadable.xml")));
    Expect_Names(Message_Of([&] { Read_File(dir.File("unreadable.xml")); }),
                 dir.File("unreadable.xml"), "Permission denied");
}

TEST(ReadFile, RefusesWhatIsNoRegularFileWithoutBlocking)
{
    if (Address_Sanitizer_Build)
        GTEST_SKIP() << "the child's address space cannot be capped under AddressSanitizer; the "
                        "plain build runs this test, and the command-line tests read the same "
                        "files under a memory limit in both builds";
    TempDir dir;
    int i = 0;
    for (const Hostile& h : Hostile_Files) {
        SCOPED_TRACE(h.what);
        const std::string path = dir.File("file" + std::to_string(++i));
        h.make(path);
        Expect_Refused_Without_Hanging([&] { Read_File(path); });
        if (std::string(h.what) != "dangling link")  // the open finds nothing behind the link
            Expect_Names(Message_Of([&] { Read_File(path); }), path, h.cause);
    }
}

TEST(ReadFile, StopsAtTheLimitOfItsKind)
{
    TempDir dir;
    struct Case {
        size_t size, limit;
        bool read;
    };
    const Case cases[] = {{2048, 2048, true}, {2049, 2048, false}, {0, 2048, true},
                          {524288, 524288, true}, {524289, 524288, false}};
    for (const Case& c : cases) {
        dir.Write("bank.bin", std::string(c.size, 'b'));
        if (c.read) {
            EXPECT_EQ(Read_File(dir.File("bank.bin"), c.limit).size(), c.size);
            continue;
        }
        const std::string message = Message_Of([&] { Read_File(dir.File("bank.bin"), c.limit); });
        Expect_Names(message, dir.File("bank.bin"), std::to_string(c.limit).c_str());
    }
    // Without a limit of its own a file may hold up to 64 MB: a sparse file one byte larger costs
    // no disk space and is refused before anything is read.
    const std::string big = dir.File("big.xml");
    dir.Write("big.xml", "");
    fs::resize_file(big, Text_File_Limit + 1);
    Expect_Names(Message_Of([&] { Read_File(big); }), big, std::to_string(Text_File_Limit).c_str());
}

TEST(RequireFolder, SaysWhatStandsThereInstead)
{
    TempDir dir;
    dir.Write("bin.file", "x");
    fs::create_directory(dir.File("bin"));
    EXPECT_NO_THROW(Require_Folder(dir.File("bin"), "Cannot read the bank files"));
    fs::create_directory_symlink(dir.File("bin"), dir.File("linked"));
    EXPECT_NO_THROW(Require_Folder(dir.File("linked"), "Cannot read the bank files"));
    struct Case {
        std::string path;
        const char* cause;
    };
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    fs::create_symlink(dir.File("gone"), dir.File("dangling"));
    const Case cases[] = {{dir.File("bin.file"), "is a file, not a folder"},
                          {dir.File("missing"), "does not exist"},
                          {dir.File("pipe"), "is a named pipe, not a folder"},
                          {dir.File("dangling"), "link to a missing folder"}};
    for (const Case& c : cases) {
        const std::string message =
            Message_Of([&] { Require_Folder(c.path, "Cannot read the bank files"); });
        EXPECT_EQ(message.rfind("Cannot read the bank files: ", 0), 0u) << message;
        Expect_Names(message, c.path, c.cause);
    }
}

}  // namespace
