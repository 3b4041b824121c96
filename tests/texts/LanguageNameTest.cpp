// The language name comes from Quorvex.xml, a file anyone may edit: it names a file inside the
// LANGUAGE folder and nothing else.
#include "texts/TextCatalogue.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

struct Name_Case {
    const char* what;
    std::string name;
    std::string file;  // relative to the application folder; what the name would have loaded
};

// Each name would reach its file if it were taken as it is, so a catalogue that does not read
// "wrong" shows the name was refused, not merely missed.
TEST(LanguageName, NamesThatLeaveTheFolderOrAreNoNameGiveEnglish)
{
    const Name_Case cases[] = {
        {"parent folder", "../outside/x", "outside/x.lng"},
        {"two levels up", "../../x", "../x.lng"},
        {"subfolder", "sub/x", "LANGUAGE/sub/x.lng"},
        {"backslash", "a\\b", "LANGUAGE/a\\b.lng"},
        {"dot dot alone", "..", "LANGUAGE/...lng"},
        {"empty", "", "LANGUAGE/.lng"},
        {"NUL cuts the path short", std::string("x\0y", 3), "LANGUAGE/x"},
        {"line feed", "Ital\niano", "LANGUAGE/Ital\niano.lng"},
        {"tab", "Ital\tiano", "LANGUAGE/Ital\tiano.lng"},
        {"delete", "Ital\x7Fiano", "LANGUAGE/Ital\x7Fiano.lng"},
    };
    for (const Name_Case& c : cases) {
        // The application folder one level down, so that even "../../" stays in the test's folder.
        TempDir root;
        std::string language_dir = root.File("app/LANGUAGE");
        root.Write("app/LANGUAGE/English.lng", "STR 18 = from English\n");
        root.Write("app/" + c.file, "STR 18 = wrong\n");
        TextCatalogue catalogue;
        std::string name = c.name;
        Load_Language(catalogue, language_dir, name);
        EXPECT_EQ(name, "English") << c.what;
        EXPECT_EQ(catalogue.Text(18), "from English") << c.what;
    }
}

TEST(LanguageName, OrdinaryNamesStillLoad)
{
    for (const std::string name : {"Deutsch", "Portugu\xC3\xAAs (Brasil)", "en.GB", "Espa\xC3\xB1ol 2"}) {
        TempDir dir;
        dir.Write(name + ".lng", "STR 18 = own\n");
        TextCatalogue catalogue;
        std::string loaded = name;
        Load_Language(catalogue, dir.path, loaded);
        EXPECT_EQ(loaded, name);
        EXPECT_EQ(catalogue.Text(18), "own") << name;
    }
}

}  // namespace
