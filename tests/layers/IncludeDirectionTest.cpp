// The includes of the source tree point down the layers (scripts/check_layers.sh): the real tree
// keeps the rule, and the check catches each way of breaking it.
#include "TempDir.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

// TEST_FIXTURES comes from the build, and the source root is two levels above it.
const std::string Root = std::string(TEST_FIXTURES) + "/../..";

struct Check_Result {
    int status;
    std::string out;
};

// Runs the layer script on a folder and returns its exit code together with everything it printed.
Check_Result Check_Layers(const std::string& src)
{
    // Both paths are single-quoted so that blanks survive the shell. 2>&1 folds error output into
    // out, so no message is lost from the checks below.
    const std::string command = "'" + Root + "/scripts/check_layers.sh' '" + src + "' 2>&1";
    Check_Result result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    // If popen fails, the result has status -1 and empty output.
    if (!pipe) return result;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.out.append(buffer, n);
    const int status = pclose(pipe);
    // A script stopped by a signal, rather than by exiting, counts as status -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(IncludeDirection, TheSourceTreeKeepsTheLayers)
{
    const Check_Result r = Check_Layers(Root + "/src");
    // The real tree must pass with exit 0 and print nothing at all.
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");
}

TEST(IncludeDirection, EachBrokenRuleIsReportedWithItsFileAndLine)
{
    struct Case {
        const char* file;
        const char* text;
        // The report is written path:line: rule: include. The line counts from 1 and still applies
        // to an include with leading blanks.
        const char* report;  // the line expected, or nullptr when the include is allowed
    };
    const Case cases[] = {
        {"common/Low.cpp", "#include \"common/Base.h\"\n#include \"texts/TextCatalogue.h\"\n",
         "common/Low.cpp:2: common/ includes from another folder: #include \"texts/TextCatalogue.h\""},
        {"params/Set.cpp", "  #include \"app/AppSettings.h\"\n",
         "params/Set.cpp:1: only app/ includes from app/: #include \"app/AppSettings.h\""},
        {"cli/main.cpp", "#include \"app/ProductIdentity.h\"\n",
         "cli/main.cpp:1: only app/ includes from app/: #include \"app/ProductIdentity.h\""},
        {"image/Compiler.cpp", "#include <QString>\n",
         "image/Compiler.cpp:1: a core file includes Qt or a screen file: #include <QString>"},
        {"app/Rules.h", "#include \"params/TFParGen.h\"\n",
         "app/Rules.h:1: a core file includes Qt or a screen file: #include \"params/TFParGen.h\""},
        {"topics/Editor.cpp", "#include \"common/QtModal.h\"\n",
         "topics/Editor.cpp:1: a core file includes Qt or a screen file: #include \"common/QtModal.h\""},
        // Screens may use Qt and the widgets beside them; the top includes whatever it needs.
        {"params/TFScreen.cpp", "#include <QWidget>\n#include \"common/QtModal.h\"\n", nullptr},
        {"app/TFMain.cpp", "#include \"app/Menu.h\"\n#include \"params/TFParGen.h\"\n", nullptr},
        {"app/main.cpp", "#include <QApplication>\n", nullptr},
        {"updater/main.cpp", "#include \"updater/QtReportWindow.h\"\n", nullptr},
    };
    TempDir tree;
    // Every case file goes into one tree, so a single run must report all broken includes at once.
    for (const Case& c : cases) tree.Write(c.file, c.text);
    const Check_Result r = Check_Layers(tree.path);
    // Exit code 1 means at least one include broke a rule.
    EXPECT_EQ(r.status, 1) << r.out;
    size_t reported = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.report) {
            // The newline is appended so that the report must match a whole line, not just a
            // prefix of a longer one.
            EXPECT_NE(r.out.find(std::string(c.report) + "\n"), std::string::npos) << r.out;
            ++reported;
        } else {
            // For an allowed include, the file's path must not appear anywhere in the output.
            EXPECT_EQ(r.out.find(c.file), std::string::npos) << r.out;
        }
    }
    // The count of output lines must equal the count of expected reports, so no extra line can
    // slip in.
    EXPECT_EQ(static_cast<size_t>(std::count(r.out.begin(), r.out.end(), '\n')), reported) << r.out;
}

}  // namespace
