/*
 * Tests for the workspace: Init derives the executable, work, master, projects and language
 * folders and the settings path from a Workspace_Layout and creates missing folders one level
 * deep. Decide_Active_Project then accepts a project only if it is a plain name of an existing
 * folder under PROJECTS, and Set_Files builds the path of each known project file from the active
 * project folder.
 */
#include "common/ApplicationFolder.h"
#include "common/ProjectWorkspace.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

TEST(ProjectWorkspace, InitCreatesTheThreeFoldersAndKeepsExistingOnes)
{
    TempDir dir;
    dir.Write("LANGUAGE/English.lng", "STR 0 = x");
    ProjectWorkspace w;
    // Deciding for a folder that already has a LANGUAGE folder puts every path in that folder, and
    // Init gives std::nullopt.
    EXPECT_EQ(w.Init(Workspace_Layout::Decide(dir.path, {})), std::nullopt);
    EXPECT_EQ(w.Exe_Dir, dir.path);
    EXPECT_EQ(w.Work_Dir, dir.path);
    EXPECT_EQ(w.Master_Dir, dir.path + "/MASTER");
    EXPECT_EQ(w.Projects_Dir, dir.path + "/PROJECTS");
    EXPECT_EQ(w.Languages.In_Order(), std::vector<std::string>{dir.path + "/LANGUAGE"});
    EXPECT_EQ(w.Settings_Path, dir.path + "/Quorvex.xml");
    for (const char* f : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(std::filesystem::is_directory(dir.File(f))) << f;
    // A folder that already exists is kept with its content.
    EXPECT_EQ(dir.Read("LANGUAGE/English.lng"), "STR 0 = x");
}

TEST(ProjectWorkspace, InitCreatesOneLevelOnlyAndDoesNotFail)
{
    TempDir dir;
    ProjectWorkspace w;
    // The parent folder is missing, so nothing is created, yet Init still gives std::nullopt and
    // still computes the paths.
    EXPECT_EQ(w.Init(Workspace_Layout(dir.File("missing"), dir.File("missing"), false)), std::nullopt);
    EXPECT_EQ(w.Projects_Dir, dir.File("missing/PROJECTS"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

TEST(ProjectWorkspace, ActiveProjectOnlyWhenItsFolderExists)
{
    TempDir dir;
    ProjectWorkspace w;
    w.Init(Workspace_Layout(dir.path, dir.path, false));
    std::filesystem::create_directory(dir.File("PROJECTS/Hall"));
    struct {
        std::string name, dir;
    } cases[] = {
        {"Hall", dir.File("PROJECTS/Hall")},
        {"Gone", ""},
        {"", ""},
        {"..", ""},   // would be the application folder
        {".", ""},
        {"../PROJECTS", ""},
    };
    for (const auto& k : cases) {
        w.Active_Project_Name = k.name;
        w.Decide_Active_Project();
        EXPECT_EQ(w.Active_Project_Dir, k.dir) << k.name;
        EXPECT_EQ(w.Project_Active(), !k.dir.empty()) << k.name;
        // A refused name stays as it was set; only the folder and the active state change.
        EXPECT_EQ(w.Active_Project_Name, k.name);
    }
}

TEST(ProjectWorkspace, SetFilesBuildsEveryPath)
{
    ProjectWorkspace w;
    w.Active_Project_Dir = "/x/PROJECTS/Hall";
    w.Set_Files();
    EXPECT_EQ(w.File("ParGen.xml"), "/x/PROJECTS/Hall/ParGen.xml");
    EXPECT_EQ(w.File("MQTT_Set_Topic.xml"), "/x/PROJECTS/Hall/MQTT_Set_Topic.xml");
    EXPECT_EQ(w.File("DMX_Default_Values.xml"), "/x/PROJECTS/Hall/DMX_Default_Values.xml");
    EXPECT_EQ(w.File("BACnet_Master_Access.xml"), "/x/PROJECTS/Hall/BACnet_Master_Access.xml");
    // The list has 25 names, all different, in a fixed order that these indices pin.
    EXPECT_EQ(std::string(ProjectWorkspace::File_Names[0]), "ParGen.xml");
    EXPECT_EQ(std::string(ProjectWorkspace::File_Names[3]), "M_Bus.xml");
    EXPECT_EQ(std::string(ProjectWorkspace::File_Names[24]), "BACnet_Master_Access.xml");
    std::set<std::string> distinct(ProjectWorkspace::File_Names.begin(), ProjectWorkspace::File_Names.end());
    EXPECT_EQ(distinct.size(), 25u);

    w.Active_Project_Dir.clear();
    w.Set_Files();
    // With no active folder, each name is prefixed by "/" alone.
    for (const char* name : ProjectWorkspace::File_Names) EXPECT_EQ(w.File(name), std::string("/") + name);
    // A name outside the list throws rather than giving a path.
    EXPECT_THROW(w.File("bank1.bin"), std::invalid_argument);
}

TEST(ProjectWorkspace, ExecutableDirIsTheFolderOfThisProgram)
{
    std::string dir = Executable_Dir();
    // Compared in canonical form, so links or relative parts in either path do not matter. The
    // result has no trailing slash.
    EXPECT_EQ(std::filesystem::canonical(dir), std::filesystem::canonical(TEST_BIN_DIR));
    EXPECT_NE(dir.back(), '/');
}

}  // namespace
