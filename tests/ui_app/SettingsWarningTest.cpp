// The main screen on a settings file that gives no settings: one warning at start-up that names
// the file and says where what it held is, and a close that destroys nothing.
#include "AppFixture.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// This is the opening sentence of every unreadable-settings warning; each test appends the reason
// and what became of the file.
const std::string Unread = "The configurator's settings could not be read, so it starts with its "
                           "default settings:";

// The settings file is a link to a file that does not exist. The link is moved aside to .bad and
// still points at gone.xml, while the defaults apply, such as IP 192.168.2.205. Closing writes
// fresh settings without a second message.
TEST_F(App_Folder, SettingsThatCannotBeReadAreMovedAsideWithOneWarning)
{
    fs::create_symlink(dir.File("gone.xml"), dir.File("Quorvex.xml"));
    Start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "warning");
    EXPECT_EQ(messages.shown[0].text, Unread + "\nCannot read the file \"" + dir.File("Quorvex.xml") +
                                          "\": it is a link to a missing file\n" +
                                          "What the settings file held is kept as: " +
                                          dir.File("Quorvex.xml.bad"));
    EXPECT_EQ(Main().Settings().Last_IP_Address, "192.168.2.205");

    Main().close();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(fs::read_symlink(dir.File("Quorvex.xml.bad")), dir.File("gone.xml"));
    EXPECT_EQ(Stored("lastipadd", "ipaddress"), "192.168.2.205");
}

// Here a folder sits where the settings file should be and an older .bad file already exists, so
// nothing is moved. The warning ends by saying the file is left alone, and after closing both the
// folder and the older copy are unchanged.
TEST_F(App_Folder, SettingsThatCannotBeMovedAreLeftAloneWithOneWarning)
{
    fs::create_directories(dir.File("Quorvex.xml/inside"));
    std::ofstream(dir.File("Quorvex.xml.bad")) << "older copy";  // a folder cannot replace it
    Start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "warning");
    const std::string& text = messages.shown[0].text;
    EXPECT_TRUE(text.starts_with(Unread + "\nCannot read the file \"" + dir.File("Quorvex.xml") +
                                 "\": it is a folder, not a file\n"))
        << text;
    EXPECT_TRUE(text.ends_with("\nThe settings file is left as it is, and the settings of this "
                               "session will not be saved over it."))
        << text;

    Main().close();
    EXPECT_EQ(messages.shown.size(), 1u) << messages.Last();
    EXPECT_TRUE(fs::is_directory(dir.File("Quorvex.xml/inside")));
    EXPECT_EQ(dir.Read("Quorvex.xml.bad"), "older copy");
}

// Malformed XML is copied to .bad byte for byte, and closing stores default values such as the
// English language.
TEST_F(App_Folder, DamagedSettingsAreCopiedWithOneWarning)
{
    dir.Write("Quorvex.xml", "<Conf_Settings><lastproj>");
    Start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, Unread + "\nThe file \"" + dir.File("Quorvex.xml") +
                                          "\" is not well-formed XML\n" +
                                          "What the settings file held is kept as: " +
                                          dir.File("Quorvex.xml.bad"));
    Main().close();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(dir.Read("Quorvex.xml.bad"), "<Conf_Settings><lastproj>");
    EXPECT_EQ(Stored("lastlang", "language"), "English");
}

// Well-formed settings show no message and create no .bad file.
TEST_F(App_Folder, ReadableSettingsBringNoWarning)
{
    Write_Settings("Hall");
    Start();
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    EXPECT_FALSE(fs::exists(dir.File("Quorvex.xml.bad")));
}

}  // namespace
