// Where the workspace is: beside the programs in a portable copy, per user in an installed one.
#include "common/WorkspaceLayout.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A programs' folder as the package installs it, with the marker beside the programs.
struct Installed_Copy {
    TempDir programs;
    // Writing Per_User_Marker beside the programs is what makes Decide treat the folder as
    // installed; a TempDir without it decides as portable in the table below.
    Installed_Copy() { programs.Write(Per_User_Marker, "each user has a workspace\n"); }
};

TEST(WorkspaceLayout, TheRuleAsATable)
{
    TempDir portable;
    Installed_Copy installed;
    const std::string home = "/home/engineer";
    struct Case {
        const char* what;
        std::string programs;
        Workspace_Environment env;
        bool per_user;
        std::string work_dir;
    };
    // The rows fix the rule. A portable copy works in its programs folder whatever the
    // environment. An installed one uses XDG_DATA_HOME plus cfg5210 when that is absolute, with a
    // trailing slash dropped. Otherwise it uses the home folder plus .local/share/cfg5210, with
    // the root standing in for an unknown home.
    const Case cases[] = {
        {"portable: everything beside the programs, whatever the environment", portable.path,
         {"/data", home}, false, portable.path},
        {"installed, XDG_DATA_HOME set", installed.programs.path, {"/data", home}, true,
         "/data/cfg5210"},
        {"installed, XDG_DATA_HOME with a trailing slash", installed.programs.path,
         {"/data/", home}, true, "/data/cfg5210"},
        {"installed, XDG_DATA_HOME unset", installed.programs.path, {"", home}, true,
         home + "/.local/share/cfg5210"},
        {"installed, XDG_DATA_HOME relative is ignored", installed.programs.path,
         {"data", home}, true, home + "/.local/share/cfg5210"},
        {"installed, no home known: the root stands in", installed.programs.path, {"", ""}, true,
         "/.local/share/cfg5210"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE puts the row's description on any failure reported in this pass.
        SCOPED_TRACE(c.what);
        const Workspace_Layout layout = Workspace_Layout::Decide(c.programs, c.env);
        EXPECT_EQ(layout.Per_User(), c.per_user);
        EXPECT_EQ(layout.Programs_Dir(), c.programs);
        EXPECT_EQ(layout.Work_Dir(), c.work_dir);
        EXPECT_EQ(layout.Projects_Dir(), c.work_dir + "/PROJECTS");
        EXPECT_EQ(layout.Master_Dir(), c.work_dir + "/MASTER");
        EXPECT_EQ(layout.Settings_File(), c.work_dir + "/Quorvex.xml");
        // The shipped languages always come from the programs' folder, the user's first.
        std::vector<std::string> languages = {c.work_dir + "/LANGUAGE"};
        // In a portable copy the work and programs folders are the same, so its LANGUAGE folder is
        // listed only once.
        if (c.per_user) languages.push_back(c.programs + "/LANGUAGE");
        EXPECT_EQ(layout.Languages().In_Order(), languages);
    }
}

// There is no marker here, yet a folder the user cannot write still decides as installed, as the
// work folder under /data shows.
TEST(WorkspaceLayout, AProgramsFolderThatCannotBeWrittenIsAnInstalledCopy)
{
    TempDir programs;
    ::chmod(programs.path.c_str(), 0555);
    // The test asks access rather than relying on the mode, since a user who can write anyway
    // would make the case meaningless; the mode is put back before skipping.
    const bool writable_anyway = ::access(programs.path.c_str(), W_OK) == 0;
    if (writable_anyway) {
        ::chmod(programs.path.c_str(), 0755);
        GTEST_SKIP() << "this user (root) writes into read-only folders, so the case cannot occur";
    }
    const Workspace_Layout layout = Workspace_Layout::Decide(programs.path, {"/data", "/home/x"});
    ::chmod(programs.path.c_str(), 0755);
    EXPECT_TRUE(layout.Per_User());
    EXPECT_EQ(layout.Work_Dir(), "/data/cfg5210");
}

TEST(WorkspaceLayout, AFirstStartCreatesThePrivateWorkspaceAndALaterOneKeepsIt)
{
    Installed_Copy installed;
    TempDir home;
    const Workspace_Layout layout =
        Workspace_Layout::Decide(installed.programs.path, {"", home.path});
    // An empty optional from Prepare means every folder is in place.
    EXPECT_EQ(layout.Prepare(), std::nullopt);
    const std::string work = home.File(".local/share/cfg5210");
    for (const char* folder : {"", "/PROJECTS", "/MASTER", "/LANGUAGE"})
        EXPECT_TRUE(fs::is_directory(work + folder)) << folder;
    // Folders made for the workspace are the user's alone; nothing else is written.
    for (const char* made : {".local", ".local/share", ".local/share/cfg5210"})
        EXPECT_EQ(fs::status(home.File(made)).permissions() & fs::perms::all, fs::perms::owner_all)
            << made;
    // Only the three subfolders exist under the workspace, so Prepare writes no settings file.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(work), {}), 3);
    // The programs folder still holds just the marker.
    EXPECT_EQ(std::distance(fs::directory_iterator(installed.programs.path), {}), 1);

    // A second Prepare over a workspace that holds a project and settings must leave both files
    // byte for byte.
    home.Write(".local/share/cfg5210/PROJECTS/Hall/ParGen.xml", "<Parameter/>");
    home.Write(".local/share/cfg5210/Quorvex.xml", "<Conf_Settings/>");
    EXPECT_EQ(layout.Prepare(), std::nullopt);
    EXPECT_EQ(home.Read(".local/share/cfg5210/PROJECTS/Hall/ParGen.xml"), "<Parameter/>");
    EXPECT_EQ(home.Read(".local/share/cfg5210/Quorvex.xml"), "<Conf_Settings/>");
}

TEST(WorkspaceLayout, AWorkspaceThatCannotBeMadeIsNamedWithTheCause)
{
    Installed_Copy installed;
    TempDir home;
    home.Write("file", "a regular file stands where a folder must be");
    home.Write("data/cfg5210", "a file where the workspace belongs");
    home.Write("half/cfg5210/PROJECTS", "a file where the projects folder belongs");
    struct Case {
        std::string xdg;
        std::string named;
    };
    // Each row puts a regular file at a different depth: over a folder above the workspace, at the
    // workspace itself, and at its PROJECTS folder. The message names that file, not the path that
    // was asked for.
    const Case cases[] = {
        {home.File("file/data"), home.File("file")},
        {home.File("data"), home.File("data/cfg5210")},
        {home.File("half"), home.File("half/cfg5210/PROJECTS")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg);
        const Workspace_Layout layout = Workspace_Layout::Decide(installed.programs.path,
                                                                 {c.xdg, home.path});
        const std::optional<std::string> trouble = layout.Prepare();
        ASSERT_TRUE(trouble.has_value());
        // The message is the quoted path, a colon and the system's text for the failure.
        EXPECT_EQ(*trouble, "\"" + c.named + "\": Not a directory");
    }
}

TEST(WorkspaceLayout, AWorkspaceThatCannotBeWrittenIsNamed)
{
    Installed_Copy installed;
    TempDir home;
    fs::create_directories(home.File("data/cfg5210"));
    ::chmod(home.File("data/cfg5210").c_str(), 0555);
    // As above, a user who can write anyway skips the case, with the mode restored first.
    if (::access(home.File("data/cfg5210").c_str(), W_OK) == 0) {
        ::chmod(home.File("data/cfg5210").c_str(), 0755);
        GTEST_SKIP() << "this user (root) writes into read-only folders, so the case cannot occur";
    }
    const Workspace_Layout layout =
        Workspace_Layout::Decide(installed.programs.path, {home.File("data"), home.path});
    const std::optional<std::string> trouble = layout.Prepare();
    ::chmod(home.File("data/cfg5210").c_str(), 0755);
    // Prepare reports an existing workspace that cannot be written with its quoted path and
    // Permission denied.
    EXPECT_EQ(trouble, "\"" + home.File("data/cfg5210") + "\": Permission denied");
}

TEST(WorkspaceLayout, TheEnvironmentIsReadFromTheProcess)
{
    {
        Scoped_Env xdg("XDG_DATA_HOME", "/somewhere/data");
        EXPECT_EQ(Process_Environment().xdg_data_home, "/somewhere/data");
        ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Process_Environment().xdg_data_home, "");
    }
    // With HOME relative, the home folder the system records for the user is taken.
    Scoped_Env home("HOME", "relative/home");
    const std::string found = Process_Environment().home;
    // Only an absolute path is required, since the recorded home differs from machine to machine.
    EXPECT_TRUE(!found.empty() && found[0] == '/') << found;
}

}  // namespace
