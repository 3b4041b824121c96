// Inspecting banks built to make the report explode: many records pointing at one long text.
// The report must grow with the bank, not with the number of times a text is referred to.
#include "ExpectedBytes.h"
#include "ProjectFolder.h"
#include "image/BankInspection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/wait.h>

namespace {

constexpr uint32_t Bank2_Address = 0x80000;
constexpr size_t Header_End = 686;  // DMX table and MQTT header
constexpr size_t Record_Size = 49;
constexpr size_t Bank2_Size = 524288;
constexpr size_t Text_Size = 20000;

void Set_U32(std::string& bank, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) bank[at + i] = static_cast<char>(v >> (8 * i));
}

// One publish record whose four texts are all the long text; every count and length matches,
// so the device would load it and the verdict stays "consistent".
std::string Publish_Record(uint32_t text)
{
    ExpectedBytes r;
    r.u32(text).mqtt_string(text, Text_Size).u8(0).i32(0).u32(text).u32(text);
    r.u32(0).u32(0).u16(4).u16(1).u32(0).u32(0);
    return r.b;
}

struct Crafted {
    std::string bank1, bank2;
    size_t records;
};

// The empty project's banks, with bank 2 grown to the device's limit: as many publish records
// as fit before one 20,000-byte text they all point at.
Crafted Many_Records_One_Text()
{
    ProjectFolder p;
    CompiledBanks banks = p.Build();
    Crafted c{banks.bank1, banks.bank2.substr(0, Header_End), 0};
    c.records = (Bank2_Size - Header_End - Text_Size - 1) / Record_Size;
    uint32_t text = Bank2_Address + static_cast<uint32_t>(Header_End + c.records * Record_Size);
    Set_U32(c.bank2, hdr::Publish_Topic_Count, static_cast<uint32_t>(c.records));
    Set_U32(c.bank2, hdr::Publish_Data_Add, Bank2_Address + Header_End);
    for (size_t i = 0; i < c.records; ++i) c.bank2 += Publish_Record(text);
    c.bank2 += std::string(Text_Size, 'a');
    c.bank2.resize(Bank2_Size, '\0');
    return c;
}

// Sixteen bytes of report per byte of bank: about what every field line of a record costs.
constexpr size_t Report_Limit = 16 * Bank2_Size;

TEST(CraftedBankInspection, OneTextBehindEveryRecordIsShownOnce)
{
    Crafted c = Many_Records_One_Text();
    ASSERT_EQ(c.records, 10277u);
    std::ostringstream out;
    bool consistent = Print_Inspection(c.bank1, c.bank2, out);
    std::string report = out.str();
    EXPECT_TRUE(consistent) << report.substr(report.size() - std::min<size_t>(report.size(), 2000));
    EXPECT_LT(report.size(), Report_Limit);
    EXPECT_NE(report.find("Publish[10277].Options = 0\n"), std::string::npos);
    EXPECT_TRUE(report.ends_with("Verdict = consistent\n"));
    // The text itself appears once, cut, with what was left out counted.
    size_t first = report.find("aaaa");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(report.find("aaaa", report.find('\n', first)), std::string::npos);
    EXPECT_NE(report.find("a\" ... (19,"), std::string::npos);
}

TEST(CraftedBankInspection, CollectedReportMatchesThePrintedOne)
{
    Crafted c = Many_Records_One_Text();
    BankInspection collected = Inspect_Banks(c.bank1, c.bank2);
    std::ostringstream printed;
    EXPECT_EQ(Print_Inspection(c.bank1, c.bank2, printed), collected.Consistent());
    EXPECT_EQ(printed.str(), Format_Inspection(collected));

    // A damaged copy: the same problems, in the same place, either way.
    c.bank2[hdr::End] = 'x';
    collected = Inspect_Banks(c.bank1, c.bank2);
    printed.str("");
    EXPECT_FALSE(Print_Inspection(c.bank1, c.bank2, printed));
    EXPECT_EQ(printed.str(), Format_Inspection(collected));
}

TEST(CraftedBankInspection, CliReportStaysSmall)
{
    Crafted c = Many_Records_One_Text();
    ProjectFolder p;
    p.Write("bin/bank1.bin", c.bank1);
    p.Write("bin/bank2.bin", c.bank2);
    std::string command = std::string(TEST_BIN_DIR) + "/cfg5210-cli inspect " + p.path + " >" +
                          p.File("report.txt");
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::string report = p.Read("report.txt");
    EXPECT_LT(report.size(), Report_Limit);
    EXPECT_TRUE(report.ends_with("Verdict = consistent\n"));
}

struct Cut_Case {
    const char* what;
    std::string text;
    std::string shown;
};

TEST(CraftedBankInspection, LongTextsAreCutWithTheRestCounted)
{
    const std::string a200(200, 'a'), a198(198, 'a');
    const Cut_Case cases[] = {
        {"short text whole", "a\"b\n", "\"a\\\"b\\n\""},
        {"exactly the limit", a200, "\"" + a200 + "\""},
        {"one byte over", a200 + "b", "\"" + a200 + "\" ... (1 more byte)"},
        {"thousands grouped", std::string(20000, 'a'), "\"" + a200 + "\" ... (19,800 more bytes)"},
        // A character never loses part of its bytes to the cut.
        {"UTF-8 kept whole", a198 + "\xC3\xBC" + "\xC3\xBC", "\"" + a198 + "\xC3\xBC\" ... (2 more bytes)"},
        // Escapes count as the characters they print.
        {"escapes count", std::string(100, '\x01') , "\"" + [] {
             std::string s;
             for (int i = 0; i < 50; ++i) s += "\\x01";
             return s;
         }() + "\" ... (50 more bytes)"},
    };
    for (const Cut_Case& c : cases) EXPECT_EQ(Shown_Text(c.text), c.shown) << c.what;
}

}  // namespace
