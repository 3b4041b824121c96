/*
 * Checks the text helpers against fixed inputs: Trim_Text on blanks and control bytes, Text_To_Int
 * on decimal, signed and hexadecimal forms, and Split_IP_Address on dotted addresses. The last two
 * are tables with one form per row.
 */
#include "common/TextRules.h"

#include <gtest/gtest.h>

TEST(TrimText, RemovesControlCharactersAndBlanksAtBothEndsOnly)
{
    // Both ends lose spaces, tab, CR, LF and the control bytes 0x01 and 0x1f, while the blank
    // inside "a b" stays.
    EXPECT_EQ(Trim_Text(" \t\r\n a b \x01\x1f "), "a b");
    EXPECT_EQ(Trim_Text("   "), "");
    EXPECT_EQ(Trim_Text(""), "");
    EXPECT_EQ(Trim_Text("\xc3\xa9"), "\xc3\xa9");  // bytes above 127 are not blanks
}

TEST(TextToInt, TableOfForms)
{
    struct Case {
        const char* text;
        int32_t expected;
    };
    // D is passed as the fallback, so a row expecting D says the text is refused.
    const int32_t D = -777;
    // The rows fix the rules. Leading spaces pass, but a trailing blank or a leading tab does not.
    // One sign may come before a hex prefix ($, x or 0x in either case). Up to 32 bits of hex fill
    // the signed range, so $FFFFFFFF reads as -1, while $100000000 is refused.
    const Case cases[] = {
        {"42", 42},          {"  42", 42},        {"42 ", D},          {"\t42", D},
        {"+7", 7},           {"-7", -7},          {"--7", D},          {"+-7", D},
        {"- 7", D},          {"-", D},            {"+", D},            {"", D},
        {"   ", D},          {"$1F", 31},         {"x1F", 31},         {"X1f", 31},
        {"0x1F", 31},        {"0X1F", 31},        {"$", D},            {"0x", D},
        {"$FFFFFFFF", -1},   {"$7FFFFFFF", INT32_MAX}, {"$100000000", D}, {"$000000001", 1},
        {"-$10", -16},       {"-0x1", -1},        {"$G", D},           {"0012", 12},
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"2147483648", D},
        {"-2147483649", D},  {"99999999999999999999", D}, {"1a", D}, {"1.0", D},
        {"0x0x1", D},        {"00x1", D},         {"1e3", D},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_To_Int(c.text, D), c.expected) << "text: \"" << c.text << "\"";
}

TEST(SplitIPAddress, TableOfAddresses)
{
    struct Case {
        const char* text;
        bool valid;
        const char* parts[4];
    };
    const Case cases[] = {
        {" 192.168.2.205 ", true, {"192", "168", "2", "205"}},
        {"192 . 168 . 2 . 205", true, {"192", "168", "2", "205"}},
        {"0.0.0.0", true, {"0", "0", "0", "0"}},
        {"255.255.255.255", true, {"255", "255", "255", "255"}},
        {"010.1.1.1", true, {"010", "1", "1", "1"}},
        {"1.2.3.4.5", false, {"1", "2", "3", "4.5"}},
        {"1..2.3", false, {"1", "", "2", "3"}},
        {"256.0.0.1", false, {"256", "0", "0", "1"}},
        {"-1.0.0.1", false, {"-1", "0", "0", "1"}},
        {"1.2.3.", false, {"1", "2", "3", ""}},
        {"$FF.0.0.1", true, {"$FF", "0", "0", "1"}},
    };
    for (const Case& c : cases) {
        IPAddressParts r = Split_IP_Address(c.text);
        EXPECT_EQ(r.valid, c.valid) << c.text;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(r.parts[k], c.parts[k]) << c.text << " part " << k;
    }
    EXPECT_FALSE(Split_IP_Address("192.168.2").valid);
    EXPECT_FALSE(Split_IP_Address("").valid);
}
