// Complete projects compiled and compared byte by byte with hand-checked images (bank1.hex and
// bank2.hex beside the project files, one field per line). `golden` is an output project written
// the way the editors write it; `golden_input` is an input project with hand-edited corners:
// non-ASCII and blank-only texts, character references, literal CR LF and tabs, empty topics,
// hexadecimal and out-of-range numbers, and fewer DMX rows than channels.
#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const std::string Golden = std::string(TEST_FIXTURES) + "/image/golden";
const std::string Golden_Projects[] = {Golden, std::string(TEST_FIXTURES) + "/image/golden_input"};

struct HexDump {
    std::string bytes;
    std::vector<std::pair<size_t, std::string>> fields;  // start offset, description
};

// Lines "OFFSET: HH HH ...  # field"; every offset must continue where the previous line ended.
HexDump Read_Hex_Dump(const std::string& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    HexDump dump;
    std::string line;
    while (std::getline(in, line)) {
        size_t hash = line.find('#');
        std::string comment = hash == std::string::npos ? "" : line.substr(hash + 1);
        std::istringstream words(line.substr(0, hash));
        std::string offset;
        if (!(words >> offset)) continue;
        EXPECT_EQ(std::stoul(offset, nullptr, 16), dump.bytes.size()) << path << ": " << line;
        if (!comment.empty()) dump.fields.push_back({dump.bytes.size(), comment});
        std::string hex;
        while (words >> hex) dump.bytes += static_cast<char>(std::stoi(hex, nullptr, 16));
    }
    return dump;
}

// Names the field of the first differing byte, which says more than two long strings.
std::string First_Difference(const std::string& actual, const HexDump& expected)
{
    size_t n = std::min(actual.size(), expected.bytes.size());
    for (size_t i = 0; i < n; ++i) {
        if (actual[i] == expected.bytes[i]) continue;
        std::string field;
        for (const auto& [start, name] : expected.fields)
            if (start <= i) field = name;
        return "offset " + std::to_string(i) + " in field" + field;
    }
    return actual.size() == expected.bytes.size() ? "" : "sizes differ";
}

TEST(GoldenProject, CompilesToTheHandCheckedImages)
{
    for (const std::string& project : Golden_Projects) {
        CompiledBanks banks = Build_Banks(project);
        HexDump bank1 = Read_Hex_Dump(project + "/bank1.hex");
        HexDump bank2 = Read_Hex_Dump(project + "/bank2.hex");
        ASSERT_EQ(bank1.bytes.size(), 2048u) << project;
        EXPECT_EQ(First_Difference(banks.bank1, bank1), "") << project;
        EXPECT_EQ(First_Difference(banks.bank2, bank2), "") << project;
        EXPECT_EQ(banks.bank2.size(), bank2.bytes.size()) << project;
    }
}

TEST(GoldenProject, CompilingTwiceGivesTheSameImages)
{
    CompiledBanks first = Build_Banks(Golden);
    ProjectFolder other;
    other.ParGen({{"MQTT_Server_URL", "x"}});
    Build_Banks(other.path);
    CompiledBanks second = Build_Banks(Golden);
    EXPECT_EQ(first.bank1, second.bank1);
    EXPECT_EQ(first.bank2, second.bank2);
}

}  // namespace
