// Decoding the banks as the device reads them: a compiled project reads back as its files say,
// and every kind of damage is reported.
#include "ExpectedBytes.h"
#include "ProjectFolder.h"
#include "image/BankInspection.h"

#include <gtest/gtest.h>

namespace {

// A fixture project folder whose three files hold the values checked below.
const std::string Golden = std::string(TEST_FIXTURES) + "/image/golden";

// Looks up each named field in the inspection. A missing field stops this helper through
// ASSERT_NE, so a null pointer is never dereferenced.
void Expect_Fields(const BankInspection& inspection,
                   const std::vector<std::pair<const char*, std::string>>& expected)
{
    for (const auto& [name, value] : expected) {
        const std::string* actual = inspection.Value(name);
        ASSERT_NE(actual, nullptr) << name;
        EXPECT_EQ(*actual, value) << name;
    }
}

// The values written in the golden project's three files, read back out of the images.
TEST(BankInspection, CompiledProjectReadsBackAsItsFiles)
{
    // Builds the images in memory from the fixture and decodes them again, so the check covers the
    // compiler and the inspection together.
    CompiledBanks banks = Build_Banks(Golden);
    BankInspection inspection = Inspect_Banks(banks.bank1, banks.bank2);
    EXPECT_TRUE(inspection.Consistent()) << Format_Inspection(inspection);
    // Addresses are bank 2 addresses. A text field shows its address and quoted text, and a string
    // record shows its quoted text, address and length. Line breaks and quotes inside texts appear
    // escaped.
    Expect_Fields(inspection, {
        {"Bank1.IP_Address", "192.168.1.50"},
        {"Bank1.Subnet_Mask", "255.255.255.0"},
        {"Bank1.Gateway", "192.168.1.1"},
        {"Bank1.DNS_Server", "255.255.255.255"},
        {"Bank1.DMX_Input_Channels", "0"},
        {"Bank1.DMX_Output_Channels", "24"},
        {"Bank1.Checksum", "0xE7A (correct)"},
        {"DMX_Default_Table[17-32]", "160 170 180 190 200 210 220 230 0 0 0 0 0 0 0 0"},
        {"Mode", "2"},
        {"Server_Address_Add", "0x802AE -> \"broker.example.net\""},
        {"Server_Port", "8883"},
        {"Connect_Data.ClientID", "\"gwd5210-01\" (address 0x802C1, length 10)"},
        {"Connect_Data.KeepAliveInterval", "60"},
        {"Connect_Data.Will.TopicName", "\"dmx/status\" (address 0x802CC, length 10)"},
        {"Connect_Data.Password", "\"s3cret\" (address 0x802E8, length 6)"},
        {"TLS_Server_Cert_Add",
         "0x802EF -> \"-----BEGIN CERTIFICATE-----\\nMIIBszCCAVmgAwIBAgIUd2\\n-----END CERTIFICATE-----\\n\""},
        {"TLS_Client_Key_Add_Pass", "0x803D7 -> \"k&y<pass>\""},
        {"NTP_Server_Poll", "3600"},
        {"Topic_Filter_Count", "2"},
        {"Subscribe[1].Topic_Filter", "\"cmd/dimmer/+\" (address 0x80406, length 12)"},
        {"Subscribe[1].QoS", "2"},
        {"Subscribe[1].Input_Template_Add", "0x8045A -> \"{\\\"set\\\":\\r\\n$VALUE$}\""},
        {"Subscribe[2].Type_SubData", "3 (BASE64)"},
        {"Publish[1].Desc_Add", "0x804CE -> \"B\xC3\xBChne links\""},
        {"Publish[1].Timer", "1000"},
        {"Publish[1].Options", "5 (OnChange OnTimer)"},
        {"Publish[2].Output_Template_Add", "0x80508 -> \"$VALUE$\""},
        {"Publish[2].Desc_Add", "0x802AD -> \"\""},
    });
}

// One way of corrupting a good pair of images, together with a fragment the formatted report must
// contain.
struct Damage {
    const char* what;
    void (*apply)(std::string& bank1, std::string& bank2);
    const char* problem;  // part of the expected problem text
};

// Writes v as four bytes, lowest byte first.
void Set_U32(std::string& bank, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) bank[at + i] = static_cast<char>(v >> (8 * i));
}

// Each damage changes one thing, so its expected text can name a single field. For the half-word
// at offset 54, 10001 is 0x2711; writing 0x12 into its low byte gives 10002.
const Damage Damages[] = {
    {"bank 1 short", [](std::string& b1, std::string&) { b1.resize(2047); }, "bank 1 has 2047 bytes"},
    {"bank 1 checksum", [](std::string& b1, std::string&) { b1[100] = 1; }, "checksum"},
    {"bank 1 header address",
     [](std::string& b1, std::string&) {
         // Moves the MQTT header address in bank 1, then recomputes the checksum at 2044 as the
         // byte sum of offsets 0 to 2043, so the header address is the only fault left.
         Set_U32(b1, 1424, 0x80300);
         Set_U32(b1, 2044, 0);  // keep the checksum out of the way
         uint32_t sum = 0;
         for (int i = 0; i < 2044; ++i) sum += static_cast<uint8_t>(b1[i]);
         Set_U32(b1, 2044, sum);
     },
     "MQTT_Header_Address"},
    // The fixed values are checked against the layout, not against the compiler's start values.
    {"fixed half-word", [](std::string& b1, std::string&) { b1[54] = 0x12; },
     "bank 1 offset 54 holds 10002 instead of the fixed value 10001"},
    {"fixed byte", [](std::string& b1, std::string&) { b1[443] = 7; },
     "bank 1 offset 443 holds 7 instead of the fixed value 8"},
    {"bank 2 too short", [](std::string&, std::string& b2) { b2.resize(600); }, "too few"},
    {"bank 2 too long", [](std::string&, std::string& b2) { b2.resize(0x80001); }, "more than the 524288"},
    {"address below the bank",
     [](std::string&, std::string& b2) { Set_U32(b2, hdr::Server_Address_Add, 0x7FFFF); },
     "Server_Address_Add: address 0x7FFFF lies outside bank 2"},
    {"address beyond the bank",
     [](std::string&, std::string& b2) { Set_U32(b2, hdr::NTP_Server_Address_Add, 0x80000 + 1296); },
     "NTP_Server_Address_Add: address 0x80510 lies outside"},
    {"text without zero byte", [](std::string&, std::string& b2) { b2.back() = 'x'; }, "no zero byte"},
    {"length differs from text",
     [](std::string&, std::string& b2) { Set_U32(b2, hdr::TLS_Client_Key_Len, 75); },
     "TLS_Client_Key_Len is 75 but the text has 76 bytes"},
    {"string record addresses differ",
     [](std::string&, std::string& b2) { Set_U32(b2, hdr::ClientID + 8, 0x802C2); }, "two addresses differ"},
    {"string record length", [](std::string&, std::string& b2) { Set_U32(b2, hdr::Username + 4, 9); },
     "length 9 but the text has 8 bytes"},
    {"subscribe records beyond the bank",
     [](std::string&, std::string& b2) { Set_U32(b2, hdr::Topic_Filter_Count, 100); },
     "Subscribe_Data_Add: 100 entries"},
    {"negative publish count",
     [](std::string&, std::string& b2) { Set_U32(b2, hdr::Publish_Topic_Count, 0xFFFFFFFF); },
     "negative count"},
    {"header end byte", [](std::string&, std::string& b2) { b2[hdr::End] = 'x'; }, "last byte"},
    {"structure id", [](std::string&, std::string& b2) { b2[hdr::Server_Port + 2 + 3] = 'X'; }, "MQTX"},
};

// Each damage must turn the verdict to inconsistent and put its problem text into the report.
TEST(BankInspection, ReportsEveryKindOfDamage)
{
    CompiledBanks banks = Build_Banks(Golden);
    for (const Damage& d : Damages) {
        // Copied for each case, so every damage starts from the undamaged images and none carries
        // over to the next case.
        std::string b1 = banks.bank1, b2 = banks.bank2;
        d.apply(b1, b2);
        BankInspection inspection = Inspect_Banks(b1, b2);
        EXPECT_FALSE(inspection.Consistent()) << d.what;
        std::string report = Format_Inspection(inspection);
        EXPECT_NE(report.find(d.problem), std::string::npos) << d.what << "\n" << report;
        EXPECT_NE(report.find("Verdict = inconsistent"), std::string::npos) << d.what;
    }
}

// An untouched ProjectFolder compiles with default network settings, null string records with
// address 0 and length 0, and list addresses of 0x80200 for lists without entries. It still reads
// back as consistent.
TEST(BankInspection, EmptyProjectIsConsistentWithNullStringsAndEmptyLists)
{
    ProjectFolder p;
    CompiledBanks banks = p.Build();
    BankInspection inspection = Inspect_Banks(banks.bank1, banks.bank2);
    EXPECT_TRUE(inspection.Consistent()) << Format_Inspection(inspection);
    Expect_Fields(inspection, {{"Mode", "0"},
                               {"Bank1.IP_Address", "192.168.2.205"},
                               {"Bank1.DNS_Server", "0.0.0.0"},
                               {"Connect_Data.ClientID", "null (address 0x0, length 0)"},
                               {"Topic_Filters_Add", "0x80200"},
                               {"Publish_Data_Add", "0x80200"}});
}

// Quote, backslash, newline, return and tab get backslash escapes, and other control bytes and
// 0x7F become \xNN. The bytes of a UTF-8 character such as ü pass through unchanged.
TEST(BankInspection, QuotedTextsEscapeWhatATerminalCannotShow)
{
    EXPECT_EQ(Quote_Text("a\"b\\c\n\r\t\x01\x7F\xC3\xBC"), "\"a\\\"b\\\\c\\n\\r\\t\\x01\\x7F\xC3\xBC\"");
}

}  // namespace
