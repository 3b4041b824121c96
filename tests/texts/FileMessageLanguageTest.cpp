// The file layer builds its errors below the catalogue; they must still read in the language
// the catalogue is loaded with, and in English where that language has no word for them.
#include "common/FileError.h"
#include "common/FileReader.h"
#include "common/FileTexts.h"
#include "texts/DefaultTexts.h"
#include "texts/TextCatalogue.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Returns the message of the FileError that Read_File throws, or "no error" when it reads the
// path; other exceptions pass through.
std::string Read_Error(const std::string& path)
{
    try {
        Read_File(path);
    } catch (const FileError& e) {
        return e.what();
    }
    return "no error";
}

struct FileMessageLanguage : testing::Test {
    TempDir langs;
    std::string Load(std::string name)
    {
        // The name is rewritten to the language actually loaded. Texts() is the one catalogue the
        // file layer reads its messages from.
        Load_Language(Texts(), langs.path, name);
        return name;
    }
    // langs holds no English.lng, so this puts back the built-in English defaults.
    ~FileMessageLanguage() override { Load("English"); }  // the process catalogue is shared
};

TEST_F(FileMessageLanguage, ErrorsOfTheFileLayerFollowTheLoadedLanguage)
{
    TempDir scratch;
    // A folder under a file's name makes Read_File fail in the same way every run.
    std::filesystem::create_directory(scratch.File("ParGen.xml"));
    const std::string english = Read_Error(scratch.File("ParGen.xml"));
    EXPECT_EQ(english, "Cannot read the file \"" + scratch.File("ParGen.xml") +
                           "\": it is a folder, not a file");

    // Ids 4800, 4802 and 4805 supply the frame, the cause and the word for a folder. The message
    // is built from them at the time of the error, so a later load changes it.
    langs.Write("Italiano.lng", "STR 4800 = Impossibile leggere il file \"%1\": %2\r\n"
                                "STR 4802 = è %1, non un file\r\n"
                                "STR 4805 = una cartella\r\n");
    ASSERT_EQ(Load("Italiano"), "Italiano");
    EXPECT_EQ(Read_Error(scratch.File("ParGen.xml")),
              "Impossibile leggere il file \"" + scratch.File("ParGen.xml") +
                  "\": è una cartella, non un file");

    Load("English");
    // Loading English again must give back the first message word for word.
    EXPECT_EQ(Read_Error(scratch.File("ParGen.xml")), english);
}

TEST_F(FileMessageLanguage, ATextTheLanguageLeavesBlankReadsInEnglish)
{
    Load("English");
    // A text of one blank counts as left blank, so File_Message falls back to the English default.
    Texts().Set(static_cast<int>(File_Text::Cannot_Write_Files), " ");
    EXPECT_EQ(File_Message(File_Text::Cannot_Write_Files), "Cannot write the files");
}

TEST(FileTexts, EveryFileTextIsACatalogueDefault)
{
    const auto defaults = Default_Texts();
    for (const File_Text_Default& d : File_Text_Defaults()) {
        const auto found = std::find_if(defaults.begin(), defaults.end(), [&](const DefaultText& t) {
            return t.id == static_cast<int>(d.id);
        });
        // Stops at the first File_Text missing from the catalogue defaults and prints its id.
        ASSERT_NE(found, defaults.end()) << static_cast<int>(d.id);
        EXPECT_STREQ(found->text, d.english);
        EXPECT_EQ(Text(found->id), d.english);
    }
}

}  // namespace
