// Reading whole files, whatever their size, and refusing what is not a readable file.
#include "common/FileError.h"
#include "common/FileWriter.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ReadFile, ReturnsEveryByteOrAMessageNamingTheFile)
{
    TempDir dir;
    std::string big;
    for (int i = 0; big.size() < 300000; ++i) big += static_cast<char>(i * 7);
    for (const std::string& bytes : {std::string(), std::string("x"), std::string("a\0b", 3), big}) {
        dir.Write("f.bin", bytes);
        EXPECT_EQ(Read_File(dir.File("f.bin")), bytes) << bytes.size();
    }
    std::filesystem::create_directories(dir.File("folder"));
    for (const char* name : {"missing.xml", "folder"}) {
        try {
            Read_File(dir.File(name));
            ADD_FAILURE() << name;
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(dir.File(name)), std::string::npos) << e.what();
        }
    }
}

// Bank images are not synced to the disk; they are still replaced whole and together.
TEST(ReadFile, CachedWritesReplaceTogetherLikeSyncedOnes)
{
    TempDir dir;
    Write_Files_Together({{dir.File("a"), "1"}, {dir.File("b"), "2"}}, Write_Durability::Cached);
    EXPECT_EQ(Read_File(dir.File("a")), "1");
    EXPECT_EQ(Read_File(dir.File("b")), "2");
    std::filesystem::create_directories(dir.File("c/d"));  // cannot be replaced by a file
    EXPECT_THROW(Write_Files_Together({{dir.File("a"), "new"}, {dir.File("c"), "x"}},
                                      Write_Durability::Cached),
                 FileError);
    EXPECT_EQ(Read_File(dir.File("a")), "1");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 3);
}

}  // namespace
