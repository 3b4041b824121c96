// A settings file that is there but gives no settings is never lost to the next save: it is
// moved (or, when damaged, copied) to Quorvex.xml.bad, or left where it is and never replaced.
#include "common/AppSettings.h"
#include "common/FileError.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string User_Settings =
    "<Conf_Settings><lastproj><projectname>Hall</projectname></lastproj>"
    "<lastipadd><ipaddress>10.0.0.7</ipaddress></lastipadd></Conf_Settings>";

// What stands at a path, without following a link.
fs::file_type Kind(const std::string& path) { return fs::symlink_status(path).type(); }

// Things that stand where the settings file belongs and cannot be read, even by root.
struct Unreadable {
    const char* what;
    void (*make)(const std::string& path);
    fs::file_type kind;
};

const Unreadable Unreadables[] = {
    {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); },
     fs::file_type::directory},
    {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     fs::file_type::fifo},
    {"link to a missing file", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
     fs::file_type::symlink},
    {"link to itself", [](const std::string& p) { fs::create_symlink(p, p); }, fs::file_type::symlink},
    {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
     fs::file_type::symlink},
};

TEST(SettingsFileKept, UnreadableFileIsMovedAsideBeforeTheSaveReplacesIt)
{
    for (const Unreadable& u : Unreadables) {
        SCOPED_TRACE(u.what);
        TempDir dir;
        const std::string path = dir.File("Quorvex.xml");
        u.make(path);
        Loaded_Settings loaded = Load_Setting_With_Trouble(path);
        EXPECT_EQ(loaded.settings.Last_IP_Address, "192.168.2.205");
        ASSERT_TRUE(loaded.trouble.has_value());
        EXPECT_NE(loaded.trouble->cause.find(path), std::string::npos) << loaded.trouble->cause;
        EXPECT_EQ(loaded.trouble->kept_as, path + ".bad");
        EXPECT_EQ(Kind(path + ".bad"), u.kind);
        EXPECT_EQ(Kind(path), fs::file_type::not_found);

        Save_Setting(loaded.settings, path);
        EXPECT_EQ(Kind(path + ".bad"), u.kind);
        EXPECT_EQ(Load_Setting(path).Language_Name, "English");
    }
}

// The user's own file, made unreadable to the user: only a user other than root can stage it.
TEST(SettingsFileKept, FileWithoutReadPermissionKeepsItsContent)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
    TempDir dir;
    const std::string path = dir.File("Quorvex.xml");
    dir.Write("Quorvex.xml", User_Settings);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    Loaded_Settings loaded = Load_Setting_With_Trouble(path);
    ASSERT_TRUE(loaded.trouble.has_value());
    EXPECT_NE(loaded.trouble->cause.find("Permission denied"), std::string::npos);
    Save_Setting(loaded.settings, path);
    ASSERT_EQ(::chmod((path + ".bad").c_str(), 0600), 0);
    EXPECT_EQ(dir.Read("Quorvex.xml.bad"), User_Settings);
}

// When the move fails (here: Quorvex.xml.bad is taken by something a rename cannot replace),
// the original stays where it is and no save replaces it.
TEST(SettingsFileKept, OriginalThatCannotBeMovedIsNeverReplaced)
{
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        void (*block)(const std::string& bad);
        fs::file_type kind;
    } cases[] = {
        {"pipe, folder in the way", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const std::string& b) { fs::create_directories(b + "/full"); }, fs::file_type::fifo},
        {"folder, file in the way", [](const std::string& p) { fs::create_directories(p + "/inside"); },
         [](const std::string& b) { std::ofstream(b) << "older copy"; }, fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("Quorvex.xml");
        c.make(path);
        c.block(path + ".bad");
        fs::file_type bad_kind = Kind(path + ".bad");
        Loaded_Settings loaded = Load_Setting_With_Trouble(path);
        ASSERT_TRUE(loaded.trouble.has_value());
        EXPECT_EQ(loaded.trouble->kept_as, "");
        EXPECT_THROW(Save_Setting(loaded.settings, path), FileError);
        EXPECT_EQ(Kind(path), c.kind);
        EXPECT_EQ(Kind(path + ".bad"), bad_kind);
    }
}

TEST(SettingsFileKept, DamagedFileIsReportedWithItsCopy)
{
    TempDir dir;
    const std::string path = dir.File("Quorvex.xml");
    dir.Write("Quorvex.xml", "<Conf_Settings><lastproj>");
    Loaded_Settings loaded = Load_Setting_With_Trouble(path);
    ASSERT_TRUE(loaded.trouble.has_value());
    EXPECT_NE(loaded.trouble->cause.find(path), std::string::npos);
    EXPECT_NE(loaded.trouble->cause.find("well-formed"), std::string::npos);
    EXPECT_EQ(loaded.trouble->kept_as, path + ".bad");
    EXPECT_EQ(dir.Read("Quorvex.xml.bad"), "<Conf_Settings><lastproj>");
}

TEST(SettingsFileKept, MissingOrGoodFileIsNoTrouble)
{
    TempDir dir;
    const std::string path = dir.File("Quorvex.xml");
    EXPECT_FALSE(Load_Setting_With_Trouble(path).trouble.has_value());
    dir.Write("Quorvex.xml", User_Settings);
    Loaded_Settings loaded = Load_Setting_With_Trouble(path);
    EXPECT_FALSE(loaded.trouble.has_value());
    EXPECT_EQ(loaded.settings.Active_Project_Name, "Hall");
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

// cfg5210-cli only peeks at the settings for the language: whatever stands there stays, and a
// pipe is never opened (which would wait for a writer for ever).
TEST(SettingsFileKept, PeekingNeverWritesNorWaits)
{
    for (const Unreadable& u : Unreadables) {
        SCOPED_TRACE(u.what);
        TempDir dir;
        const std::string path = dir.File("Quorvex.xml");
        u.make(path);
        EXPECT_EQ(Peek_Setting(path).Language_Name, "English");
        EXPECT_EQ(Kind(path), u.kind);
        EXPECT_EQ(Kind(path + ".bad"), fs::file_type::not_found);
    }
}

}  // namespace
