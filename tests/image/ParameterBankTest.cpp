// Bank 1 and the parameter fields of the MQTT header, read from ParGen.xml.
#include "ExpectedBytes.h"
#include "ProjectFolder.h"

#include <gtest/gtest.h>

namespace {

// Prints the four bytes at offset as unsigned decimals joined by dots. at() throws when the bank
// ends before offset + 4.
std::string Dotted(const std::string& bank1, size_t offset)
{
    std::string out;
    for (size_t i = 0; i < 4; ++i)
        out += (i ? "." : "") + std::to_string(static_cast<uint8_t>(bank1.at(offset + i)));
    return out;
}

// The header of a ParGen.xml with no keys and no topic file, from the header table.
std::string Header_Of_Empty_Parameter_File()
{
    // 0x802AD is the bank 2 address 0x80000 plus 685, the last header byte, which is 0. Text
    // fields with nothing to point at use this address.
    const uint32_t empty = 0x802AD;
    ExpectedBytes h;
    // These are defaults that apply because a ParGen.xml exists: Mode 2, send time 10, port 1883.
    // Without the file, these fields are 0.
    h.u32(2).u32(10).u32(empty).u16(1883);
    h.raw("MQTC").u32(0).u8(4).mqtt_string(0, 0).u16(0).u8(0).u8(0);
    h.raw("MQTW").u32(0).mqtt_string(0, 0).mqtt_string(0, 0).u8(0).u8(0);
    h.mqtt_string(0, 0).mqtt_string(0, 0);
    // With no topics, both counts are 0 and the four table addresses hold 0x80200, the start of
    // the header.
    h.i32(0).u32(0x80200).u32(0x80200).u32(0x80200).i32(0).u32(0x80200);
    h.u32(0).u32(0).u32(empty).u32(0).u32(0).u32(empty).u32(0).u32(empty).u32(0);
    h.u32(0).u32(empty).u32(empty).u32(1000).u8(0);
    return h.b;
}

TEST(ParameterBank, FileWithoutKeysGivesTheDocumentedDefaults)
{
    ProjectFolder p;
    p.Write("ParGen.xml", "<Par_Gen/>");
    CompiledBanks banks = p.Build();
    ASSERT_EQ(banks.bank1.size(), 2048u);
    // 686 bytes is the 512-byte DMX table plus the header ending at hdr::End, with no text after
    // it because every text is empty.
    ASSERT_EQ(banks.bank2.size(), 686u);
    EXPECT_EQ(banks.bank2.substr(0, 512), std::string(512, '\0'));
    EXPECT_EQ(banks.bank2.substr(512), Header_Of_Empty_Parameter_File());

    const std::string& b1 = banks.bank1;
    EXPECT_EQ(Dotted(b1, 40), "192.168.0.10");
    EXPECT_EQ(Dotted(b1, 44), "255.255.255.0");
    EXPECT_EQ(Dotted(b1, 48), "255.255.255.255");
    EXPECT_EQ(Dotted(b1, 1420), "255.255.255.255");
    EXPECT_EQ(Field_At(b1, 476, 2), 0u);
    // The default DMX direction sets the output count to 512 and leaves the input count at 0.
    EXPECT_EQ(Field_At(b1, 478, 2), 512u);
}

TEST(ParameterBank, NoParameterFileKeepsTheStartValuesAndMode0)
{
    ProjectFolder p;
    CompiledBanks banks = p.Build();
    const std::string& b1 = banks.bank1;
    EXPECT_EQ(Dotted(b1, 40), "192.168.2.205");
    EXPECT_EQ(Dotted(b1, 44), "255.255.255.0");
    EXPECT_EQ(Dotted(b1, 48), "255.255.255.255");
    EXPECT_EQ(Dotted(b1, 1420), "0.0.0.0");
    EXPECT_EQ(Field_At(b1, 476, 4), 0u);  // both channel counts
    const std::string& b2 = banks.bank2;
    ASSERT_EQ(b2.size(), 686u);
    // Without ParGen.xml, the start values stand: mode, port and both poll times are 0, not the
    // defaults the file would bring.
    EXPECT_EQ(Field_At(b2, hdr::Mode, 4), 0u);
    EXPECT_EQ(Field_At(b2, hdr::Server_Port, 2), 0u);
    EXPECT_EQ(Field_At(b2, hdr::Time_Poll, 4), 0u);
    EXPECT_EQ(Field_At(b2, hdr::NTP_Server_Poll, 4), 0u);
    // The server address still points at the zero byte at 0x802AD, even when no parameters are
    // read.
    EXPECT_EQ(Field_At(b2, hdr::Server_Address_Add, 4), 0x802ADu);
}

// Every byte of bank 1 for a file without keys: the fixed values, the defaults and the two
// bank 2 addresses, and zero everywhere else, then the checksum over all of them.
TEST(ParameterBank, Bank1IsZeroOutsideItsFieldsAndEndsWithTheChecksum)
{
    ProjectFolder p;
    p.Write("ParGen.xml", "<Par_Gen/>");
    EXPECT_EQ(p.Build().bank1, Expected_Bank1({192, 168, 0, 10}, {255, 255, 255, 0},
                                              {255, 255, 255, 255}, {255, 255, 255, 255}, 0, 512));
}

struct Bank1Case {
    const char* what;
    Attributes keys;
    size_t offset;
    std::string expected;  // dotted bytes at offset
};

TEST(ParameterBank, AddressesGatewayAndDnsRules)
{
    const Attributes gateway = {{"Ethernet_GAT1", "10"}, {"Ethernet_GAT2", "0"},
                                {"Ethernet_GAT3", "0"}, {"Ethernet_GAT4", "1"}};
    auto with = [](Attributes keys, const char* name, const char* value) {
        keys.push_back({name, value});
        return keys;
    };
    // Octet rules shown by the cases: "$0A" and "0x0b" read as hexadecimal; "abc" keeps the
    // default octet; "-1" keeps its low 8 bits, 255; a blank-only mask octet gives 0.
    const Bank1Case cases[] = {
        {"gateway switch 1", with(gateway, "Ethernet_EN_GAT", "1"), 48, "10.0.0.1"},
        {"gateway switch with a blank", with(gateway, "Ethernet_EN_GAT", " 1"), 48, "255.255.255.255"},
        {"gateway switch true", with(gateway, "Ethernet_EN_GAT", "true"), 48, "255.255.255.255"},
        {"gateway switch 0", with(gateway, "Ethernet_EN_GAT", "0"), 48, "255.255.255.255"},
        {"gateway switch 01", with(gateway, "Ethernet_EN_GAT", "01"), 48, "255.255.255.255"},
        {"gateway switch with a trailing blank", with(gateway, "Ethernet_EN_GAT", "1 "), 48, "255.255.255.255"},
        {"gateway switch empty", with(gateway, "Ethernet_EN_GAT", ""), 48, "255.255.255.255"},
        {"gateway switch missing", gateway, 48, "255.255.255.255"},
        {"gateway defaults", {{"Ethernet_EN_GAT", "1"}}, 48, "192.168.0.1"},
        {"dns switch 1", {{"Ethernet_EN_DNS", "1"}, {"Ethernet_DNS2", "4"}}, 1420, "8.4.8.8"},
        {"dns switch true", {{"Ethernet_EN_DNS", "true"}}, 1420, "255.255.255.255"},
        {"dns switch 01", {{"Ethernet_EN_DNS", "01"}}, 1420, "255.255.255.255"},
        {"dns switch with a blank", {{"Ethernet_EN_DNS", " 1"}}, 1420, "255.255.255.255"},
        {"ip octet keeps low bits", {{"Ethernet_IP3", "300"}}, 40, "192.168.44.10"},
        {"ip octet hexadecimal", {{"Ethernet_IP1", "$0A"}, {"Ethernet_IP4", "0x0b"}}, 40, "10.168.0.11"},
        {"ip octet not a number", {{"Ethernet_IP2", "abc"}}, 40, "192.168.0.10"},
        {"ip octet negative", {{"Ethernet_IP4", "-1"}}, 40, "192.168.0.255"},
        {"mask", {{"Ethernet_SM3", "0"}, {"Ethernet_SM4", " "}}, 44, "255.255.0.0"},
    };
    for (const Bank1Case& c : cases) {
        ProjectFolder p;
        p.ParGen(c.keys);
        EXPECT_EQ(Dotted(p.Build().bank1, c.offset), c.expected) << c.what;
    }
}

TEST(ParameterBank, DmxDirectionSelectsWhichChannelCountIsSet)
{
    // A direction of "0", read also from "$0" or " 0", sets the input count. Any other text,
    // including "2", "abc", "0 " and a missing element, sets the output count. Counts keep their
    // low 16 bits (70000 gives 4464, "$10000" gives 0), and an unreadable or missing count gives
    // 512.
    struct Case {
        const char* direction;  // nullptr: element missing
        const char* channels;
        uint32_t in, out;
    } cases[] = {
        {"0", "100", 100, 0}, {"1", "100", 0, 100},  {"2", "100", 0, 100},
        {"abc", "100", 0, 100}, {nullptr, "100", 0, 100}, {"$0", "24", 24, 0},
        {"0", "70000", 4464, 0}, {"1", "abc", 0, 512}, {"1", nullptr, 0, 512},
        {"-1", "-1", 0, 65535}, {"0", "$FFFF", 65535, 0}, {"-0", "$10000", 0, 0},
        {" 0", "24", 24, 0}, {"0 ", "24", 0, 24},
    };
    for (const Case& c : cases) {
        ProjectFolder p;
        Attributes keys;
        // A null pointer leaves the element out of ParGen.xml entirely, which differs from an
        // empty element.
        if (c.direction) keys.push_back({"DMX_DMX", c.direction});
        if (c.channels) keys.push_back({"DMX_Num_Channels", c.channels});
        p.ParGen(keys);
        std::string b1 = p.Build().bank1;
        std::string label = std::string(c.direction ? c.direction : "-") + "/" + (c.channels ? c.channels : "-");
        EXPECT_EQ(Field_At(b1, 476, 2), c.in) << label;
        EXPECT_EQ(Field_At(b1, 478, 2), c.out) << label;
    }
}

TEST(ParameterBank, NumbersInTheHeaderUseTheirDefaultsAndKeepLowBits)
{
    struct Case {
        const char* key;
        const char* text;  // nullptr: element missing
        size_t offset;
        int width;
        uint32_t expected;
    } cases[] = {
        {"MQTT_Server_Port", "abc", hdr::Server_Port, 2, 1883},
        {"MQTT_Server_Port", "70000", hdr::Server_Port, 2, 4464},
        {"MQTT_Server_Port", "8883", hdr::Server_Port, 2, 8883},
        {"MQTT_Server_Port", "", hdr::Server_Port, 2, 1883},
        {"MQTT_Server_Port", "1883 ", hdr::Server_Port, 2, 1883},
        {"MQTT_Server_Port", "  $22B3", hdr::Server_Port, 2, 8883},
        {"MQTT_Server_Port", "-1", hdr::Server_Port, 2, 65535},
        {"MQTT_Server_Port", "$FFFF", hdr::Server_Port, 2, 65535},
        {"MQTT_Server_Port", "$10000", hdr::Server_Port, 2, 0},
        {"MQTT_Keep_Alive", "65537", hdr::KeepAlive, 2, 1},
        {"MQTT_Keep_Alive", "60", hdr::KeepAlive, 2, 60},
        {"MQTT_Clean_Session", "1", hdr::CleanSession, 1, 1},
        {"MQTT_Clean_Session", "300", hdr::CleanSession, 1, 44},
        {"MQTT_WillFlag", "1", hdr::WillFlag, 1, 1},
        {"MQTT_Will_Retained", "1", hdr::WillRetained, 1, 1},
        {"MQTT_Will_QoS", "2", hdr::WillQoS, 1, 2},
        {"MQTT_Will_QoS", "-1", hdr::WillQoS, 1, 255},
        {"MQTT_ASync_Send_Time", nullptr, hdr::Time_Poll, 4, 10},
        {"MQTT_ASync_Send_Time", "", hdr::Time_Poll, 4, 10},
        {"MQTT_ASync_Send_Time", "25", hdr::Time_Poll, 4, 25},
        {"TLS_Enable", "01", hdr::TLS_Flag, 4, 1},
        {"TLS_Enable", "-1", hdr::TLS_Flag, 4, 0xFFFFFFFF},
        {"TLS_En_Server_Auth", "1", hdr::TLS_Server_Auth, 4, 1},
        {"TLS_En_Client_Auth", "1", hdr::TLS_Client_Auth, 4, 1},
        {"NTP_Poll_Time", "", hdr::NTP_Server_Poll, 4, 1000},
        {"NTP_Poll_Time", "3600", hdr::NTP_Server_Poll, 4, 3600},
        {"Working_Mode", "7", hdr::Mode, 4, 2},
    };
    for (const auto& c : cases) {
        ProjectFolder p;
        if (c.text)
            p.ParGen({{c.key, c.text}});
        else
            p.ParGen({});
        EXPECT_EQ(Field_At(p.Build().bank2, c.offset, c.width), c.expected)
            << c.key << "=" << (c.text ? c.text : "(missing)");
    }
}

TEST(ParameterBank, TextsKeepBlanksAndArriveWithLineFeedsOnly)
{
    ProjectFolder p;
    // Written by hand: literal CR LF inside the certificate, and a blank-padded server address.
    p.Write("ParGen.xml",
            "<Par_Gen><MQTT_Server_URL> host </MQTT_Server_URL>"
            "<TLS_Server_Auth_Certificate>-----A\r\nB\r\n</TLS_Server_Auth_Certificate></Par_Gen>");
    std::string b2 = p.Build().bank2;
    // The texts follow the header: " host " keeps its blanks and takes 7 bytes with its zero, so
    // the certificate starts at 0x802AE + 7. Its length, 9, counts "-----A\nB\n" without the zero
    // byte, with each CR LF reduced to LF.
    EXPECT_EQ(b2.substr(686), std::string(" host \0-----A\nB\n\0", 17));
    EXPECT_EQ(Field_At(b2, hdr::TLS_Server_Cert_Add, 4), 0x802AEu + 7);
    EXPECT_EQ(Field_At(b2, hdr::TLS_Server_Cert_Len, 4), 9u);
}

// A text is the character data the XML reader delivers: CDATA and references decoded, a
// character reference for CR kept (only literal line ends are normalised), comments left out,
// and a text of blanks only is a text like any other.
TEST(ParameterBank, TextsAreTheCharacterDataOfTheirElement)
{
    ProjectFolder p;
    p.Write("ParGen.xml",
            "<Par_Gen><MQTT_Client_ID><![CDATA[<id&1>]]></MQTT_Client_ID>"
            "<MQTT_Will_Topic_Name>a&amp;b&#x263A;</MQTT_Will_Topic_Name>"
            "<MQTT_Will_Message>x&#13;&#10;y\r</MQTT_Will_Message>"
            "<MQTT_Username>\t</MQTT_Username>"
            "<MQTT_Password>a<!--note-->b</MQTT_Password></Par_Gen>");
    std::string b2 = p.Build().bank2;
    // Byte layout: "<id&1>" takes 7 bytes with its zero. The will topic "a&b" plus the 3-byte
    // smiley is 6 bytes long. The will message keeps the referenced CR, while its literal trailing
    // CR becomes LF. After 20 bytes, the username is the lone tab with length 1.
    EXPECT_EQ(b2.substr(686), std::string("<id&1>\0a&b\xE2\x98\xBA\0x\r\ny\n\0\t\0ab\0", 25));
    EXPECT_EQ(Field_At(b2, hdr::WillTopic + 4, 4), 6u);
    EXPECT_EQ(Field_At(b2, hdr::Username, 4), 0x802AEu + 20);
    EXPECT_EQ(Field_At(b2, hdr::Username + 4, 4), 1u);
}

TEST(ParameterBank, FirstElementOfANameCountsAndOtherRootsGiveDefaults)
{
    ProjectFolder p;
    p.Write("ParGen.xml",
            "<Par_Gen><MQTT_Server_Port>1000</MQTT_Server_Port>"
            "<MQTT_Server_Port>2000</MQTT_Server_Port></Par_Gen>");
    // When a name appears twice, the first element's value, 1000, is used.
    EXPECT_EQ(Field_At(p.Build().bank2, hdr::Server_Port, 2), 1000u);

    // A leading comment is taken as the root: no keys are found, but the file still exists.
    p.Write("ParGen.xml", "<!--x--><Par_Gen><MQTT_Server_Port>1000</MQTT_Server_Port></Par_Gen>");
    std::string b2 = p.Build().bank2;
    EXPECT_EQ(Field_At(b2, hdr::Server_Port, 2), 1883u);
    // Mode is 2, not 0, because the file exists even though no keys were found, so defaults apply
    // rather than start values.
    EXPECT_EQ(Field_At(b2, hdr::Mode, 4), 2u);
}

}  // namespace
