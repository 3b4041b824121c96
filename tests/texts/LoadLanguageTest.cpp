#include "texts/TextCatalogue.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

struct LoadLanguage_ : testing::Test {
    TempDir dir;
    TextCatalogue c;
    std::string Load(std::string name)
    {
        ::Load_Language(c, dir.path, name);
        return name;
    }
};

TEST_F(LoadLanguage_, NoFilesAtAllGiveEnglishDefaults)
{
    EXPECT_EQ(Load("Italiano"), "English");
    EXPECT_EQ(c.Count(), 5000);
    EXPECT_EQ(c.Text(18), "Error! Project not Valid");
}

TEST_F(LoadLanguage_, MissingLanguageFallsBackToEnglishFile)
{
    dir.Write("English.lng", "STR 18 = Project missing\n");
    EXPECT_EQ(Load("Italiano"), "English");
    EXPECT_EQ(c.Text(18), "Project missing");
    EXPECT_EQ(c.Text(0), "Begin");
}

TEST_F(LoadLanguage_, ExistingLanguageAppliesOnlyItsOwnFile)
{
    dir.Write("English.lng", "STR 0 = from English\n");
    dir.Write("Italiano.lng", "STR 18 = Errore! Progetto non valido\n");
    EXPECT_EQ(Load("Italiano"), "Italiano");
    EXPECT_EQ(c.Text(18), "Errore! Progetto non valido");
    EXPECT_EQ(c.Text(0), "Begin");
}

TEST_F(LoadLanguage_, ChangingBackRestoresExactlyTheFirstLanguage)
{
    dir.Write("Italiano.lng", "STR 18 = Errore\nSTR 0 = Inizio\n");
    dir.Write("Deutsch.lng", "STR 18 = Fehler\nSTR 12 = Information DE\n");
    Load("Italiano");
    TextCatalogue first = c;
    Load("Deutsch");
    EXPECT_EQ(c.Text(18), "Fehler");
    EXPECT_EQ(c.Text(0), "Begin");
    Load("Italiano");
    for (int id = 0; id < TextCatalogue::Size; ++id) ASSERT_EQ(c.Text(id), first.Text(id)) << id;
}

}  // namespace
