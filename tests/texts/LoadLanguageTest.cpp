/*
 * Tests Load_Language, which chooses the language file in a folder, falls back to English.lng and
 * then to the built-in defaults, and writes back the name it really loaded. Each test gets a fresh
 * folder and an unfilled catalogue, so what Load_Language fills is all it holds. The last test
 * passes a Language_Folders pair, where the user's folder is searched before the shipped one.
 */
#include "texts/TextCatalogue.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

struct LoadLanguage_ : testing::Test {
    TempDir dir;
    TextCatalogue c;
    // The name is passed by value and handed on, so the returned string is the one Load_Language
    // rewrote.
    std::string Load(std::string name)
    {
        ::Load_Language(c, dir.path, name);
        return name;
    }
};

TEST_F(LoadLanguage_, NoFilesAtAllGiveEnglishDefaults)
{
    EXPECT_EQ(Load("Italiano"), "English");
    // The catalogue was never filled by the test, so all 5000 entries come from Load_Language
    // itself.
    EXPECT_EQ(c.Count(), 5000);
    EXPECT_EQ(c.Text(18), "Error! Project not Valid");
}

TEST_F(LoadLanguage_, MissingLanguageFallsBackToEnglishFile)
{
    dir.Write("English.lng", "STR 18 = Project missing\n");
    EXPECT_EQ(Load("Italiano"), "English");
    EXPECT_EQ(c.Text(18), "Project missing");
    // Only id 18 is in English.lng; id 0 shows that the file is laid over the defaults.
    EXPECT_EQ(c.Text(0), "Begin");
}

TEST_F(LoadLanguage_, ExistingLanguageAppliesOnlyItsOwnFile)
{
    dir.Write("English.lng", "STR 0 = from English\n");
    dir.Write("Italiano.lng", "STR 18 = Errore! Progetto non valido\n");
    EXPECT_EQ(Load("Italiano"), "Italiano");
    EXPECT_EQ(c.Text(18), "Errore! Progetto non valido");
    // "from English" is absent: a found language does not also apply English.lng.
    EXPECT_EQ(c.Text(0), "Begin");
}

TEST_F(LoadLanguage_, ChangingBackRestoresExactlyTheFirstLanguage)
{
    dir.Write("Italiano.lng", "STR 18 = Errore\nSTR 0 = Inizio\n");
    dir.Write("Deutsch.lng", "STR 18 = Fehler\nSTR 12 = Information DE\n");
    Load("Italiano");
    // A copy of the whole catalogue after the first load, kept to compare against later.
    TextCatalogue first = c;
    Load("Deutsch");
    EXPECT_EQ(c.Text(18), "Fehler");
    // The Italian id 0 is gone after the switch, so each load starts again from the defaults.
    EXPECT_EQ(c.Text(0), "Begin");
    Load("Italiano");
    for (int id = 0; id < TextCatalogue::Size; ++id) ASSERT_EQ(c.Text(id), first.Text(id)) << id;
}

}  // namespace

// An installed copy: the user's own folder first, then the languages shipped with the programs.
TEST(LoadLanguageFromTwoFolders, TheUsersFileWinsAndShippedFilesFillIn)
{
    TempDir user, shipped;
    shipped.Write("Italiano.lng", "STR 18 = shipped Italiano\n");
    shipped.Write("Deutsch.lng", "STR 18 = shipped Deutsch\n");
    shipped.Write("English.lng", "STR 18 = shipped English\n");
    user.Write("Italiano.lng", "STR 18 = user's Italiano\n");
    const Language_Folders folders(user.path, shipped.path);
    struct Case {
        const char* asked;
        const char* loaded;
        const char* text18;
    };
    // "Klingon" is in neither folder, so English comes from the shipped folder. "../Italiano" is
    // refused as a name, even though a file it could reach exists.
    const Case cases[] = {
        {"Italiano", "Italiano", "user's Italiano"},
        {"Deutsch", "Deutsch", "shipped Deutsch"},
        {"Klingon", "English", "shipped English"},
        {"../Italiano", "English", "shipped English"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asked);
        TextCatalogue c;
        std::string name = k.asked;
        Load_Language(c, folders, name);
        EXPECT_EQ(name, k.loaded);
        EXPECT_EQ(c.Text(18), k.text18);
    }
}
