// Complete projects compiled and compared byte by byte with hand-checked images (bank1.hex and
// bank2.hex beside the project files, one field per line). `golden` is an output project written
// the way the editors write it; `golden_input` is an input project with hand-edited corners:
// non-ASCII and blank-only texts, character references, literal CR LF and tabs, empty topics,
// hexadecimal and out-of-range numbers, and fewer DMX rows than channels.
#include "ExpectedBytes.h"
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

// Without ParGen.xml the start values stand (Mode 0): both banks byte for byte, from the tables.
// The publish row loses its type, length and position, and only the first subscribe row is
// compiled, so the second one's unreadable QoS does not matter.
TEST(GoldenProject, ProjectWithoutParameterFileByteForByte)
{
    ProjectFolder p;
    p.DMX({"1", "2", "3"});
    p.Topics({Publish_Row({{"Topic", "p/1"}, {"Retained", "Y"}, {"QoS", "1"}, {"DataType", "Float"},
                           {"Dimension", "8"}, {"Position", "5"}, {"Template", "$VALUE$"},
                           {"OnTimer", "Y"}, {"Time", "100"}, {"Mnemonic", "m"}})},
             {Subscribe_Row({{"Topic", "s/1"}, {"QoS", "2"}, {"DataType", "Int"}, {"Dimension", "2"},
                             {"Position", "3"}, {"Template", "T"}}),
              Subscribe_Row({{"Topic", "s/2"}, {"QoS", "bad"}})});
    CompiledBanks banks = p.Build();

    const uint32_t empty = 0x802AD, filters = 0x802AE, qos = filters + 12 + 4, subs = qos + 4,
                   pubs = subs + 27 + 2, desc = pubs + 49, topic = desc + 2, tmpl = topic + 4;
    ExpectedBytes b2;
    b2.u8(1).u8(2).u8(3).zeros(509);
    b2.u32(0).u32(0).u32(empty).u16(0);
    b2.raw("MQTC").u32(0).u8(4).mqtt_string(0, 0).u16(0).u8(0).u8(0);
    b2.raw("MQTW").u32(0).mqtt_string(0, 0).mqtt_string(0, 0).u8(0).u8(0);
    b2.mqtt_string(0, 0).mqtt_string(0, 0);
    b2.i32(1).u32(filters).u32(qos).u32(subs).i32(1).u32(pubs);
    b2.u32(0).u32(0).u32(empty).u32(0).u32(0).u32(empty).u32(0).u32(empty).u32(0);
    b2.u32(0).u32(empty).u32(empty).u32(0).u8(0);
    b2.mqtt_string(filters + 12, 3).text("s/1").i32(2);
    b2.u32(0).u32(0).u32(0).u32(pubs - 2).u32(empty).u32(0).u16(0).u8(0).text("T");
    b2.u32(desc).mqtt_string(topic, 3).u8(1).i32(1).u32(empty).u32(tmpl);
    b2.u32(0).u32(0).u16(0).u16(0).u32(100).u32(4);
    b2.text("m").text("p/1").text("$VALUE$");
    EXPECT_EQ(banks.bank2, b2.b);

    EXPECT_EQ(banks.bank1, Expected_Bank1({192, 168, 2, 205}, {255, 255, 255, 0},
                                          {255, 255, 255, 255}, {0, 0, 0, 0}, 0, 0));
}

}  // namespace
