/*
 * Tests the language list: which .lng files count as languages and in what order, how the list is
 * split into pages of six, and how a flag bitmap is chosen. The last test builds a
 * Language_Folders from a user folder and a shipped folder. It checks that both folders contribute
 * names while the user's files win for flags.
 */
#include "app/LanguageList.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

TEST(LanguageList, RegularLngFilesSortedWithoutRegardToCase)
{
    TempDir dir;
    // Only "Deutsch", "English", "Français" and "italiano" are expected. "notes.txt",
    // "Español.LNG" and the bare ".lng" are left out, and italiano still sorts after Français
    // despite its lowercase first letter.
    for (const char* f : {"italiano.lng", "English.lng", "Deutsch.lng", "Français.lng", "notes.txt",
                          "Español.LNG", ".lng"})
        dir.Write(f, "STR 0 = x\r\n");
    // A folder whose name ends in .lng must not be taken for a language file.
    std::filesystem::create_directories(dir.File("Folder.lng"));
    chmod(dir.File("Deutsch.lng").c_str(), 0444);  // installed read-only: still a language
    EXPECT_EQ(Create_Lang_List(dir.path),
              (std::vector<std::string>{"Deutsch.lng", "English.lng", "Français.lng", "italiano.lng"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(Create_Lang_List(dir.File("missing")).empty());
    EXPECT_EQ(Lang_Name("Français.lng"), "Français");
}

TEST(LanguageList, PagesOfSix)
{
    struct Case {
        size_t files;
        int pages;
        std::vector<size_t> tiles;  // per page
    };
    // Pages hold six tiles: 7 files give pages of 6 and 1, 13 give 6, 6 and 1, and 100 give 17
    // pages (16 full ones plus 4). An empty tiles list skips the per-page sizes.
    const Case cases[] = {{0, 0, {}}, {1, 1, {1}}, {6, 1, {6}}, {7, 2, {6, 1}},
                          {12, 2, {6, 6}}, {13, 3, {6, 6, 1}}, {100, 17, {}}};
    for (const Case& c : cases) {
        std::vector<std::string> list;
        for (size_t i = 0; i < c.files; ++i) list.push_back("L" + std::to_string(i) + ".lng");
        EXPECT_EQ(Lang_Page_Count(c.files), c.pages) << c.files;
        for (size_t p = 0; p < c.tiles.size(); ++p)
            EXPECT_EQ(Lang_Page(list, static_cast<int>(p) + 1).size(), c.tiles[p]) << c.files;
        // The page just after the last one is empty. For 0 files that is page 1.
        EXPECT_TRUE(Lang_Page(list, c.pages + 1).empty()) << c.files;
    }
    std::vector<std::string> list = {"a.lng", "b.lng", "c.lng", "d.lng", "e.lng", "f.lng", "g.lng"};
    // Page 2 of seven names starts at the seventh entry.
    EXPECT_EQ(Lang_Page(list, 2), std::vector<std::string>{"g.lng"});
}

TEST(LanguageList, FlagFallsBackToTheDefaultThenToNone)
{
    TempDir dir;
    // With neither the language's own bitmap nor DefaultFlag.bmp present, the result is an empty
    // path.
    EXPECT_EQ(Flag_For(dir.path, "Italiano"), "");
    dir.Write("DefaultFlag.bmp", "BM");
    EXPECT_EQ(Flag_For(dir.path, "Italiano"), dir.File("DefaultFlag.bmp"));
    dir.Write("Italiano.bmp", "BM");
    EXPECT_EQ(Flag_For(dir.path, "Italiano"), dir.File("Italiano.bmp"));
}

// An installed copy offers the shipped languages and the user's own; the user's files win.
TEST(LanguageList, UserFolderAddsLanguagesAndItsFilesWin)
{
    TempDir user, shipped;
    for (const char* f : {"English.lng", "Deutsch.lng", "Deutsch.bmp", "DefaultFlag.bmp"})
        shipped.Write(f, "x");
    for (const char* f : {"Deutsch.lng", "Klingon.lng", "Deutsch.bmp"}) user.Write(f, "x");
    const Language_Folders both(user.path, shipped.path);
    // Deutsch.lng is in both folders but listed once, and Klingon comes only from the user folder.
    EXPECT_EQ(Create_Lang_List(both),
              (std::vector<std::string>{"Deutsch.lng", "English.lng", "Klingon.lng"}));
    EXPECT_EQ(Flag_For(both, "Deutsch"), user.File("Deutsch.bmp"));
    // Klingon has no bitmap in either folder, so the shipped folder's default flag is used.
    EXPECT_EQ(Flag_For(both, "Klingon"), shipped.File("DefaultFlag.bmp"));

    // A missing user folder is tolerated: the shipped folder alone supplies the languages and
    // flags.
    const Language_Folders no_user_folder(user.File("missing"), shipped.path);
    EXPECT_EQ(Create_Lang_List(no_user_folder),
              (std::vector<std::string>{"Deutsch.lng", "English.lng"}));
    EXPECT_EQ(Flag_For(no_user_folder, "Deutsch"), shipped.File("Deutsch.bmp"));
}
