// The sample project shipped in examples/ must stay a project that passes every check and
// compiles, since the README points new users at it.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(ExampleProject, PassesTheChecksAndCompiles)
{
    TempDir dir;
    std::string project = dir.File("Stage_Left");
    fs::copy(std::string(TEST_FIXTURES) + "/../../examples/Stage_Left", project,
             fs::copy_options::recursive);
    std::string cli = "'" + std::string(TEST_BIN_DIR) + "/cfg5210-cli' ";
    EXPECT_EQ(std::system((cli + "check '" + project + "'").c_str()), 0);
    ASSERT_EQ(std::system((cli + "build '" + project + "' >/dev/null").c_str()), 0);
    EXPECT_EQ(fs::file_size(project + "/bin/bank1.bin"), 2048u);
    // 686 + three topic texts, three templates, eleven parameter texts and three subscribe rows.
    EXPECT_GT(fs::file_size(project + "/bin/bank2.bin"), 686u + 3 * 43);
    EXPECT_EQ(std::system((cli + "inspect '" + project + "' >/dev/null").c_str()), 0);
}
