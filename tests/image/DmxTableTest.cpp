// The DMX start values at the front of bank 2.
#include "ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

// Each case builds a fresh project and reads bank 2 directly, because the DMX table starts at byte
// 0. Worked values: only the first 512 of 600 rows count; "300" keeps 44 and "-1" keeps 255;
// "0xFF" reads as 255; a leading blank is accepted but a trailing blank gives 0.
TEST(DmxTable, ValuesByRowPositionLowBitsAndDefaults)
{
    struct Case {
        const char* what;
        std::vector<std::string> values;
        std::vector<std::pair<size_t, uint8_t>> expected;  // channel index, value
    } cases[] = {
        {"600 rows: the first 512 count", std::vector<std::string>(600, "7"), {{0, 7}, {511, 7}}},
        {"100 rows: the rest stays 0", std::vector<std::string>(100, "9"), {{99, 9}, {100, 0}, {511, 0}}},
        {"low 8 bits", {"300", "-1", "255", "256"}, {{0, 44}, {1, 255}, {2, 255}, {3, 0}}},
        {"not a number is 0", {"abc", "", " 5", "5 ", "0xFF"}, {{0, 0}, {1, 0}, {2, 5}, {3, 0}, {4, 255}}},
    };
    for (const Case& c : cases) {
        ProjectFolder p;
        p.DMX(c.values);
        std::string b2 = p.Build().bank2;
        for (const auto& [channel, value] : c.expected)
            EXPECT_EQ(static_cast<uint8_t>(b2.at(channel)), value) << c.what << " channel " << channel + 1;
    }
}

// A row without Default_Value still takes its channel and gets 0, and the comment takes none, so
// the bytes are 1, 0, 3, 0.
TEST(DmxTable, RowsWithoutTheAttributeAndNonRowsInBetween)
{
    ProjectFolder p;
    p.Write("DMX_Default_Values.xml",
            "<DMX_Default_Values><Row Default_Value=\"1\"/><Row Mnemonic=\"m\"/>\n<!-- c -->"
            "<Row Default_Value=\"3\"/></DMX_Default_Values>");
    std::string b2 = p.Build().bank2;
    EXPECT_EQ(b2.substr(0, 4), std::string("\x01\x00\x03\x00", 4));
}

}  // namespace
