// The built cfg5210-cli on project, bank and settings files that are no readable file, on values
// nested beyond reason and on files other tools wrote: every command ends, says what is wrong
// and writes nothing it should not.
#include "CliProgram.h"
#include "HostileFiles.h"
#include "Sanitizers.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr auto npos = std::string::npos;

const char* const Project_Files[] = {"ParGen.xml", "MQTT_Set_Topic.xml", "DMX_Default_Values.xml"};

// The shipped sample project, with bank files that a failed build must leave alone.
struct Sample_Project : TempDir {
    std::string dir = File("Stage_Left");
    Sample_Project()
    {
        fs::copy(std::string(TEST_FIXTURES) + "/../../examples/Stage_Left", dir,
                 fs::copy_options::recursive);
        Write("Stage_Left/bin/bank1.bin", "old 1");
        Write("Stage_Left/bin/bank2.bin", "old 2");
    }
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    std::string Content(const std::string& name) const { return Read("Stage_Left/" + name); }
    void Put(const std::string& name, const std::string& bytes) const
    {
        Write("Stage_Left/" + name, bytes);
    }
    void Replace(const std::string& name, const Hostile& h) const
    {
        fs::remove_all(Path(name));
        h.make(Path(name));
    }
    bool Banks_Untouched() const
    {
        return Content("bin/bank1.bin") == "old 1" && Content("bin/bank2.bin") == "old 2";
    }
};

// The program under `timeout 30`, so that a read that never ends fails the test (status 124)
// instead of hanging the suite; an abort shows as 134. `limits` are shell commands run first.
Run_Result Run_Guarded(const App_Folder& app, const std::string& args, const std::string& limits = "")
{
    return Run_Program("timeout", "-k 5 30 sh -c '" + limits + "exec \"$0\" \"$@\"' " +
                                      Quoted(app.cli) + " " + args);
}

// Reading /dev/zero without end used to take all memory; 2 GB is plenty. An instrumented
// program reserves terabytes of address space for its shadow memory, so there the sanitizer's
// own limit on resident memory stands in for the limit on address space.
const std::string Memory_Guard = Address_Sanitizer_Build
                                     ? "export ASAN_OPTIONS=\"$ASAN_OPTIONS:hard_rss_limit_mb=2048\"; "
                                     : "ulimit -v 2097152; ";

std::string Nested(size_t depth, const std::string& inner)
{
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "<a>";
    text += inner;
    for (size_t i = 0; i < depth; ++i) text += "</a>";
    return text;
}

TEST(HostileInput, BuildRefusesProjectFilesThatAreThereButUnreadable)
{
    App_Folder app;
    for (const char* file : Project_Files)
        for (const Hostile& h : Hostile_Files) {
            SCOPED_TRACE(std::string(file) + " as " + h.what);
            Sample_Project p;
            p.Replace(file, h);
            Run_Result r = Run_Guarded(app, "build " + Quoted(p.dir));
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find(p.Path(file)), npos) << r.err;
            EXPECT_NE(r.err.find(h.cause), npos) << r.err;
            EXPECT_TRUE(p.Banks_Untouched());
        }
    // Only a file that is not there at all is absent, and the build goes on without it.
    Sample_Project p;
    fs::remove(p.Path("DMX_Default_Values.xml"));
    Run_Result r = Run_Guarded(app, "build " + Quoted(p.dir));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(p.Banks_Untouched());
}

TEST(HostileInput, CheckReportsProjectFilesThatAreThereButUnreadable)
{
    App_Folder app;
    for (const char* file : Project_Files)
        for (const Hostile& h : Hostile_Files) {
            SCOPED_TRACE(std::string(file) + " as " + h.what);
            Sample_Project p;
            p.Replace(file, h);
            Run_Result r = Run_Guarded(app, "check " + Quoted(p.dir));
            EXPECT_EQ(r.status, 1) << r.out << r.err;
            EXPECT_NE(r.out.find(std::string(file) + ": Cannot read the file \"" + p.Path(file)),
                      npos)
                << r.out;
            EXPECT_NE(r.out.find(h.cause), npos) << r.out;
        }
}

TEST(HostileInput, InspectRefusesBankFilesThatAreNoFiles)
{
    App_Folder app;
    for (const char* bank : {"bin/bank1.bin", "bin/bank2.bin"})
        for (const Hostile& h : Hostile_Files) {
            SCOPED_TRACE(std::string(bank) + " as " + h.what);
            Sample_Project p;
            p.Replace(bank, h);
            Run_Result r = Run_Guarded(app, "inspect " + Quoted(p.dir), Memory_Guard);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find(p.Path(bank)), npos) << r.err;
        }
    Sample_Project p;
    fs::remove_all(p.Path("bin"));
    p.Put("bin", "a file where the bank folder belongs");
    Run_Result r = Run_Guarded(app, "inspect " + Quoted(p.dir));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("\"" + p.Path("bin") + "\" is a file, not a folder"), npos) << r.err;
}

// The settings file beside the programs only picks the language; when it is no readable file
// the defaults stand and the check goes on.
TEST(HostileInput, SettingsFileThatIsNoFileLeavesTheDefaults)
{
    for (const Hostile& h : Hostile_Files) {
        SCOPED_TRACE(std::string("Quorvex.xml as ") + h.what);
        App_Folder app;
        h.make(app.File("Quorvex.xml"));
        Sample_Project p;
        Run_Result r = Run_Guarded(app, "check " + Quoted(p.dir), Memory_Guard);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(HostileInput, ValueNestedTwoHundredThousandLevelsDeep)
{
    App_Folder app;
    Sample_Project p;
    std::string pargen = p.Content("ParGen.xml");
    const std::string url = "broker.example.net";
    ASSERT_NE(pargen.find(url), npos);
    pargen.replace(pargen.find(url), url.size(), Nested(200000, "deep.example.net"));
    p.Put("ParGen.xml", pargen);
    Run_Result r = Run_Guarded(app, "check " + Quoted(p.dir));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    r = Run_Guarded(app, "build " + Quoted(p.dir));
    EXPECT_EQ(r.status, 0) << r.err;
    r = Run_Guarded(app, "inspect " + Quoted(p.dir));
    EXPECT_NE(r.out.find("-> \"deep.example.net\""), npos) << r.out;
}

// Other tools begin their files with an XML declaration; it is no node, so it changes nothing.
TEST(HostileInput, DeclaredFilesCompileLikeUndeclaredOnes)
{
    App_Folder app;
    Sample_Project plain, declared;
    for (const char* file : Project_Files)
        declared.Put(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + declared.Content(file));
    ASSERT_EQ(Run_Guarded(app, "build " + Quoted(plain.dir)).status, 0);
    Run_Result r = Run_Guarded(app, "build " + Quoted(declared.dir));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(declared.Content("bin/bank1.bin"), plain.Content("bin/bank1.bin"));
    EXPECT_EQ(declared.Content("bin/bank2.bin"), plain.Content("bin/bank2.bin"));
    r = Run_Guarded(app, "check " + Quoted(declared.dir));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.err, "");  // nothing to warn about
}

// A comment, an instruction or a document type before the root element is the first node, so
// every value of that file reads as its default. The check says so, and its verdict stays the
// one the editors' checks give on those defaults.
TEST(HostileInput, CheckWarnsWhenTheFirstNodeHidesEveryValue)
{
    struct Case {
        const char* file;
        int status;  // of the checks on the defaults
    };
    const Case cases[] = {{"ParGen.xml", 1}, {"MQTT_Set_Topic.xml", 0}, {"DMX_Default_Values.xml", 0}};
    App_Folder app;
    for (const Case& c : cases)
        for (const char* lead : {"<!--written by hand-->", "<?xml version=\"1.0\"?><!--c-->",
                                 "<?tool x?>", "<!DOCTYPE x>"}) {
            SCOPED_TRACE(std::string(c.file) + " after " + lead);
            Sample_Project p;
            p.Put(c.file, lead + p.Content(c.file));
            Run_Result r = Run_Guarded(app, "check " + Quoted(p.dir));
            EXPECT_EQ(r.status, c.status) << r.out << r.err;
            EXPECT_EQ(r.err.rfind("warning: \"" + p.Path(c.file) + "\"", 0), 0u) << r.err;
            EXPECT_NE(r.err.find("every value in it reads as its default"), npos) << r.err;
        }
}

// Running out of memory is no file error, and used to end a check in an abort. Under an address
// space limit just above what a check of the sample needs, a 60 MB value runs out of it.
TEST(HostileInput, AnyFailureEndsTheCommandWithItsMessage)
{
    if (Address_Sanitizer_Build)
        GTEST_SKIP() << "an instrumented program cannot run under an address space limit; the "
                        "plain build runs this test";
    App_Folder app;
    Sample_Project p;
    auto limit = [](long mb) { return "ulimit -v " + std::to_string(mb * 1024) + "; "; };
    std::optional<long> enough;
    for (long mb = 16; mb <= 1024 && !enough; mb += 16)
        if (Run_Guarded(app, "check " + Quoted(p.dir), limit(mb)).status == 0) enough = mb;
    if (!enough) GTEST_SKIP() << "the check does not pass under any limit up to 1 GB";
    p.Put("ParGen.xml", "<Par_Gen><MQTT_Server_URL>" + std::string(60 << 20, 'x') +
                            "</MQTT_Server_URL></Par_Gen>");
    Run_Result r = Run_Guarded(app, "check " + Quoted(p.dir), limit(*enough + 16));
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.err.rfind("cfg5210-cli: ", 0), 0u) << r.err;
}

}  // namespace
