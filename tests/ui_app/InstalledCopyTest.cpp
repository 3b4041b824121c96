// The configurator as the package installs it: the programs' folder carries the per-user marker,
// so each user's files go to $XDG_DATA_HOME/cfg5210 and nothing is written beside the programs.
#include "AppFixture.h"
#include "ScopedEnv.h"

#include "common/FileReader.h"
#include "common/WorkspaceLayout.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;

struct Installed_Copy : App_Folder {
    TempDir user;  // stands for the user's data folder
    Installed_Copy() { dir.Write(Per_User_Marker, ""); }
    std::string Work(const std::string& name) const { return user.File("data/cfg5210/" + name); }
    // Everything in the programs' folder, as relative paths.
    std::set<std::string> Programs_Folder() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path))
            found.insert(fs::relative(entry.path(), dir.path).string());
        return found;
    }
};

TEST_F(Installed_Copy, AFirstStartMakesTheUsersWorkspaceSilentlyAndWritesNothingBesideThePrograms)
{
    Scoped_Env xdg("XDG_DATA_HOME", user.File("data"));
    dir.Write("LANGUAGE/Deutsch.lng", "STR 0 = Anfang (mitgeliefert)\r\nSTR 1 = Schritt 1\r\n");
    const std::set<std::string> before = Programs_Folder();
    Start();
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    for (const char* folder : {"PROJECTS", "MASTER", "LANGUAGE"})
        EXPECT_TRUE(fs::is_directory(Work(folder))) << folder;

    Main().Settings().Language_Name = "Deutsch";
    Main().close();
    EXPECT_TRUE(File_Exists(Work("Quorvex.xml")));
    EXPECT_EQ(Programs_Folder(), before);

    // The shipped language is read from the programs' folder; the user's own file of that name
    // wins once it is there.
    screens.reset();
    Start();
    EXPECT_EQ(Label("L_Begin"), "Anfang (mitgeliefert)");
    screens.reset();
    user.Write("data/cfg5210/LANGUAGE/Deutsch.lng", "STR 0 = Anfang (eigene Datei)\r\n");
    Start();
    EXPECT_EQ(Label("L_Begin"), "Anfang (eigene Datei)");
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
}

TEST_F(Installed_Copy, AWorkspaceThatCannotBeMadeIsSaidOnceAndTheScreenStillOpens)
{
    user.Write("file", "a regular file where the data folder would be");
    Scoped_Env xdg("XDG_DATA_HOME", user.File("file/data"));
    Start();
    EXPECT_TRUE(Main().isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "warning");
    EXPECT_EQ(messages.shown[0].text,
              "The workspace folder cannot be created or written to, so projects and settings "
              "cannot be saved:\n\"" + user.File("file") + "\": Not a directory");
    EXPECT_EQ(Box(), No_Project_Box);

    Main().close();
    EXPECT_EQ(messages.shown.size(), 1u) << messages.Last();
    EXPECT_EQ(Programs_Folder(), (std::set<std::string>{Per_User_Marker}));
}

}  // namespace
