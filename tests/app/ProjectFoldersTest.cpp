/*
 * Tests creating, listing and finding project folders under a PROJECTS directory. For each test,
 * the ProjectsFolder fixture makes a fresh PROJECTS folder in a temporary directory. The creation
 * tests check both the returned New_Project_Result and that a refusal leaves the folder as it was.
 * Further tests pin the message id for each result, the order of a listing, case-insensitive
 * search and how a project name is cut from a path.
 */
#include "app/ProjectFolders.h"

#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct ProjectsFolder : ::testing::Test {
    TempDir dir;
    // Initialised from dir, which is declared first, so the temporary directory exists before this
    // path is built.
    std::string projects = dir.File("PROJECTS");
    ProjectsFolder() { fs::create_directory(projects); }
    bool Exists(const std::string& rel) const { return fs::exists(projects + "/" + rel); }
    size_t Entries() const
    {
        // Counts every entry, hidden folders and plain files included, by walking a
        // directory_iterator to its default-constructed end.
        return static_cast<size_t>(std::distance(fs::directory_iterator(projects), {}));
    }
};

TEST_F(ProjectsFolder, ValidNameMakesAnEmptyFolderWithBin)
{
    // The leading blank is kept. A name may start with a space but may not end with one, as the
    // refusal cases show.
    EXPECT_EQ(Create_Project_Folder(projects, " Hall A.1"), New_Project_Result::Created);
    EXPECT_TRUE(fs::is_directory(projects + "/ Hall A.1/bin"));
    EXPECT_TRUE(fs::is_empty(projects + "/ Hall A.1/bin"));
    // The new project holds its bin folder and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(projects + "/ Hall A.1"), {}), 1);
}

TEST_F(ProjectsFolder, RefusalsCreateNothing)
{
    fs::create_directory(projects + "/Stage");
    fs::create_directory(projects + "/.cache");
    // A plain file holds the name notes.txt, so a folder of that name is refused as Not_Creatable,
    // not Already_Exists.
    dir.Write("PROJECTS/notes.txt", "x");
    // The cases cover an empty name, names already taken in any case, separators and escapes, an
    // overlong name, and names other systems forbid: trailing blanks or dots, control and reserved
    // characters, and device names even with an extension.
    struct Case {
        std::string name;
        New_Project_Result expected;
    } cases[] = {
        {"", New_Project_Result::Empty_Name},
        {"Stage", New_Project_Result::Already_Exists},
        {"sTAGE", New_Project_Result::Already_Exists},
        {".CACHE", New_Project_Result::Already_Exists},  // hidden folders still occupy their name
        {"notes.txt", New_Project_Result::Not_Creatable},  // a file holds the name
        {".", New_Project_Result::Not_Creatable},
        {"..", New_Project_Result::Not_Creatable},
        {"a/b", New_Project_Result::Not_Creatable},
        {"../escape", New_Project_Result::Not_Creatable},
        {"a\\b", New_Project_Result::Not_Creatable},
        {"Stage/inner", New_Project_Result::Not_Creatable},
        {std::string(300, 'x'), New_Project_Result::Not_Creatable},  // too long for a folder name
        // Names other systems refuse, so the folder could not travel.
        {"   ", New_Project_Result::Not_Creatable},
        {"Hall ", New_Project_Result::Not_Creatable},
        {"Hall.", New_Project_Result::Not_Creatable},
        {"Hall\tA", New_Project_Result::Not_Creatable},
        {"A<B", New_Project_Result::Not_Creatable},
        {"Q?", New_Project_Result::Not_Creatable},
        {"a:b", New_Project_Result::Not_Creatable},
        {"say \"hi\"", New_Project_Result::Not_Creatable},
        {"con", New_Project_Result::Not_Creatable},
        {"Aux.xml", New_Project_Result::Not_Creatable},
        {"COM7", New_Project_Result::Not_Creatable},
        {"lpt1.txt", New_Project_Result::Not_Creatable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Create_Project_Folder(projects, c.name), c.expected) << c.name;
    }
    // Only Stage, .cache and notes.txt remain, so no refusal created anything.
    EXPECT_EQ(Entries(), 3u);
    // Near misses are ordinary names.
    for (const char* fine : {"COM10", "CONSOLE", "LPT0", "Hall A", " Hall", "v1.2 rig"})
        EXPECT_EQ(Create_Project_Folder(projects, fine), New_Project_Result::Created) << fine;
    // "../escape" must not have made a folder next to PROJECTS.
    EXPECT_FALSE(fs::exists(dir.File("escape")));
    // "Stage/inner" must not have made anything inside the existing project.
    EXPECT_TRUE(fs::is_empty(projects + "/Stage"));
}

TEST_F(ProjectsFolder, MissingProjectsFolderCannotTakeAProject)
{
    // A missing PROJECTS folder is reported as Not_Creatable and is not created along the way.
    EXPECT_EQ(Create_Project_Folder(dir.File("NOWHERE"), "P1"), New_Project_Result::Not_Creatable);
    EXPECT_FALSE(fs::exists(dir.File("NOWHERE")));
}

TEST(ProjectMessages, EachRefusalHasItsText)
{
    // Each refusal maps to its own message id, and Created maps to 0.
    EXPECT_EQ(Message_Id(New_Project_Result::Created), 0);
    EXPECT_EQ(Message_Id(New_Project_Result::Empty_Name), 107);
    EXPECT_EQ(Message_Id(New_Project_Result::Already_Exists), 106);
    EXPECT_EQ(Message_Id(New_Project_Result::Not_Creatable), 105);
}

TEST_F(ProjectsFolder, ListingHoldsVisibleFoldersSortedWithoutCase)
{
    // The listing expected below leaves out hidden folders and plain files, and counts a symlink
    // to a folder as a folder.
    for (const char* n : {"beta", "Alpha", "gamma", ".hidden", "Beta", "_x", "Zed"})
        fs::create_directory(projects + "/" + n);
    dir.Write("PROJECTS/aaa.xml", "<x/>");
    fs::create_directory_symlink(projects + "/gamma", projects + "/delta");
    // The order compares names as lowercase, so "_x" comes before "Alpha" because '_' precedes
    // lowercase letters. Names equal apart from case fall back to byte order, which puts Beta
    // before beta.
    EXPECT_EQ(List_Projects(projects),
              (std::vector<std::string>{"_x", "Alpha", "Beta", "beta", "delta", "gamma", "Zed"}));
}

TEST(ProjectListing, MissingFolderGivesEmptyList)
{
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(List_Projects("/nonexistent/PROJECTS").empty());
}

TEST(ProjectSearch, ComparesOnlyAsciiLettersWithoutCase)
{
    std::vector<std::string> names = {"alpha", "Stage-1", "STAGE-1", "Ärger", "x"};
    struct Case {
        const char* name;
        int index;
    } cases[] = {
        {"ALPHA", 0}, {"stage-1", 1}, {"STAGE-1", 1}, {"Ärger", 3}, {"äRGER", -1},
        {"alph", -1}, {"", -1},       {"X", 4},
    };
    // Only ASCII letters are folded. ALPHA finds alpha, but äRGER does not find Ärger, because
    // their first letters are different bytes. "STAGE-1" matches both entries and returns the
    // first, 1. A prefix or an empty name finds nothing.
    for (const Case& c : cases) EXPECT_EQ(Search_Open_Conf(names, c.name), c.index) << c.name;
    EXPECT_EQ(Search_Open_Conf({}, "x"), -1);
}

TEST(ProjectSearch, ActiveEntryPrefersTheExactSpelling)
{
    std::vector<std::string> names = {"HALL", "Hall", "x"};
    // An exact spelling wins over an earlier case-insensitive match. With no exact match, "hall"
    // falls back to the first case-insensitive one, index 0.
    EXPECT_EQ(Active_Project_Entry(names, "Hall"), 1);
    EXPECT_EQ(Active_Project_Entry(names, "HALL"), 0);
    EXPECT_EQ(Active_Project_Entry(names, "hall"), 0);
    EXPECT_EQ(Active_Project_Entry(names, ""), -1);
}

TEST(ProjectSearch, NameOfProjectFolder)
{
    // The name is what follows "PROJECTS/". An empty path, the folder itself with a trailing
    // slash, or a path outside it each give an empty name.
    EXPECT_EQ(Project_Name_Of("/a/PROJECTS", "/a/PROJECTS/Hall"), "Hall");
    EXPECT_EQ(Project_Name_Of("/a/PROJECTS", ""), "");
    EXPECT_EQ(Project_Name_Of("/a/PROJECTS", "/a/PROJECTS/"), "");
    EXPECT_EQ(Project_Name_Of("/a/PROJECTS", "/b/Hall"), "");
}

}  // namespace
