// The command-line tool speaks the configurator's language: its own lines and the errors of the
// files it reads, with the language files the product ships.
#include "common/FileReader.h"

#include "CliProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The language files the product ships sit in a "lang" folder two levels above the test fixtures
// folder.
const fs::path Shipped_Languages = fs::path(TEST_FIXTURES).parent_path().parent_path() / "lang";

struct Italian_Cli : App_Folder {
    Italian_Cli()
    {
        // The real shipped Italiano.lng is read rather than a hand-made one, so these expectations
        // break if a shipped translation changes.
        Use_Language("Italiano", Read_File((Shipped_Languages / "Italiano.lng").string()));
    }
};

TEST(CliLanguage, ErrorsOfTheFilesAndTheToolsOwnLinesAreInTheConfiguratorsLanguage)
{
    Italian_Cli app;
    TempDir project;
    fs::create_directory(project.File("bin"));
    // A folder named ParGen.xml is there but cannot be read as a file, so the build must fail with
    // status 1 and an Italian message naming it.
    fs::create_directory(project.File("ParGen.xml"));
    Run_Result r = Run_Program(app.cli, "build " + Quoted(project.path));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Impossibile leggere il file \"" + project.File("ParGen.xml") +
                         "\": è una cartella, non un file\n");

    // With the folder gone, ParGen.xml is simply absent and the build succeeds; its success line,
    // naming both banks, is Italian too.
    fs::remove(project.File("ParGen.xml"));
    r = Run_Program(app.cli, "build " + Quoted(project.path));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Scritti " + project.File("bin/bank1.bin") + " e " +
                         project.File("bin/bank2.bin") + "\n");

    // A path that does not exist is refused as a project folder.
    r = Run_Program(app.cli, "check " + Quoted(project.File("none")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "\"" + project.File("none") + "\" non è una cartella di progetto\n");
}

TEST(CliLanguage, WithoutALanguageTheToolSpeaksEnglish)
{
    // No Use_Language call, so the folder holds no settings file and the tool falls back to
    // English.
    App_Folder app;
    TempDir project;
    fs::create_directory(project.File("bin"));
    const Run_Result r = Run_Program(app.cli, "build " + Quoted(project.path));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Written " + project.File("bin/bank1.bin") + " and " +
                         project.File("bin/bank2.bin") + "\n");
}

}  // namespace
