/*
 * Tests how TextCatalogue::Load_Language_File reads a language file. Each test writes a body to a
 * temporary .lng, loads it over a fresh catalogue of defaults, and reads texts back by id. The
 * tests cover which lines count as "STR id = text", how comments and pilcrows shape the text, and
 * that \r\n, \n and \r all end a line. They also cover how the encoding is chosen: a UTF-8 mark, a
 * UTF-16 mark in either byte order, or an unmarked file that is UTF-8 only when all of it is
 * valid. A file that cannot be decoded or read changes nothing.
 */
#include "texts/TextCatalogue.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

const std::string P = "\xC2\xB6";  // the pilcrow in UTF-8
// The UTF-8 mark is put before each line case, so the line is read as UTF-8 whatever bytes it
// holds.
const std::string Bom = "\xEF\xBB\xBF";

// A fresh default catalogue with `body` applied from a file.
TextCatalogue Load(const std::string& body)
{
    // The folder lives only for this call, but the file has already been read when the catalogue
    // is returned.
    TempDir dir;
    dir.Write("x.lng", body);
    TextCatalogue c;
    // The defaults are filled first, so a line that sets nothing leaves a known text to compare
    // against.
    c.Fill_Default_Texts();
    c.Load_Language_File(dir.File("x.lng"));
    return c;
}

struct LineCase {
    std::string line;
    int id;             // the id whose text is checked
    std::string text;   // its text afterwards
};

// Makes gtest name a failing parameter by its line text rather than by raw struct bytes.
void PrintTo(const LineCase& k, std::ostream* os) { *os << testing::PrintToString(k.line); }

class LanguageLineRules : public testing::TestWithParam<LineCase> {};

TEST_P(LanguageLineRules, SetsOrLeavesTheText)
{
    const LineCase& k = GetParam();
    // Each case is a whole one-line file, ended with CRLF.
    EXPECT_EQ(Load(Bom + k.line + "\r\n").Text(k.id), k.text) << k.line;
}

// Id 1 is "Step 1", id 12 "Information", id 4999 a blank by default.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageLineRules,
    testing::Values(
        // the separator before "=" is dropped, whatever it is
        LineCase{"STR12=x", 1, "x"}, LineCase{"STR12=x", 12, "Information"},
        LineCase{"STR12 =x", 12, "x"}, LineCase{"STR 12 = x", 12, "x"},
        LineCase{"STR0012 = x", 12, "x"}, LineCase{"STR 12= x", 1, "x"},
        LineCase{"STR 12= x", 12, "Information"}, LineCase{"   STR 12 = x  ", 12, "x"},
        LineCase{"\tSTR 12 = x\t", 12, "x"}, LineCase{"STR 1\xC3\xA9= x", 1, "x"},
        // ids outside the catalogue, not numbers, or no id at all
        LineCase{"STR 4999 = last", 4999, "last"}, LineCase{"STR 5000 = x", 4999, " "},
        LineCase{"STR -1 = x", 1, "Step 1"}, LineCase{"STR 1x = y", 1, "Step 1"},
        LineCase{"STR $C = x", 12, "Information"}, LineCase{"STR 99999999999 = x", 1, "Step 1"},
        LineCase{"STR = x", 1, "Step 1"}, LineCase{"STR1= x", 1, "Step 1"},
        LineCase{"STR 1 x", 1, "Step 1"}, LineCase{"STR 1\xF0\x9F\x98\x80= x", 1, "Step 1"},
        // not a text line
        LineCase{"str 12 = x", 12, "Information"}, LineCase{"; STR 12 = x", 12, "Information"},
        LineCase{"STR 12 =   ", 12, "Information"},
        // comments are cut before the pilcrows are looked at
        LineCase{"STR 12 = /#/ remark", 12, "Information"},
        LineCase{"STR 12 = word /#/ remark", 12, "word"},
        LineCase{"STR 12 = " + P + "  a /#/ b  " + P, 12, "  a"},
        // pilcrows keep the blanks, cut the text, or empty it
        LineCase{"STR 12 = " + P + "  word  " + P, 12, "  word  "},
        LineCase{"STR 12 = " + P + P, 12, ""}, LineCase{"STR 12 = " + P, 12, ""},
        LineCase{"STR 12 = one" + P + "two", 12, "one"},
        LineCase{"STR 12 = " + P + "one" + P + "two" + P, 12, "one"},
        LineCase{"STR 12 = a = b", 12, "a = b"},
        LineCase{"STR 12 = caf\xC3\xA9", 12, "caf\xC3\xA9"}));

TEST(LanguageFile, LaterLineWinsAndOtherLinesStillApply)
{
    // The second "STR 12" overwrites the first. The stray line and the out-of-range id 5000 are
    // skipped without stopping the lines after them, and a lone \r ends a line.
    TextCatalogue c = Load("STR 12 = first\r\nnot a text line\nSTR 5000 = x\rSTR 12 = second\nSTR 13 = o");
    EXPECT_EQ(c.Text(12), "second");
    EXPECT_EQ(c.Text(13), "o");
}

TEST(LanguageFile, EveryLineEndingSeparatesLines)
{
    // The "\n\r\n" run gives an empty line between "d" and "e", which must not disturb either
    // text.
    TextCatalogue c = Load("STR 1 = a\r\nSTR 2 = b\nSTR 3 = c\rSTR 4 = d\n\r\nSTR 5 = e");
    EXPECT_EQ(c.Text(1), "a");
    EXPECT_EQ(c.Text(2), "b");
    EXPECT_EQ(c.Text(3), "c");
    EXPECT_EQ(c.Text(4), "d");
    EXPECT_EQ(c.Text(5), "e");
}

// Builds a UTF-16 file with its mark, writing each code unit in the chosen byte order. For
// example, u'S' (0x0053) gives 53 00 little-endian and 00 53 big-endian.
std::string UTF16(const std::u16string& s, bool big_endian)
{
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : s) {
        char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += big_endian ? hi : lo;
        out += big_endian ? lo : hi;
    }
    return out;
}

TEST(LanguageFile, DecodesEachEncoding)
{
    const std::string expected = "  Sch\xC3\xB6n \xE2\x82\xAC \xF0\x9F\x98\x80";  // "  Schön € 😀"
    // The emoji is held as a surrogate pair in the u16string, so the decoder must join the two
    // units into one character.
    const std::u16string line = u"STR 12 = \u00B6  Sch\u00F6n \u20AC \U0001F600\u00B6\r\nSTR 13 = x";
    EXPECT_EQ(Load(UTF16(line, false)).Text(12), expected);
    EXPECT_EQ(Load(UTF16(line, true)).Text(12), expected);
    EXPECT_EQ(Load(Bom + "STR 12 = " + P + "  Sch\xC3\xB6n \xE2\x82\xAC \xF0\x9F\x98\x80" + P).Text(12),
              expected);
    // Windows-1252: the pilcrow is B6, o-umlaut F6, the euro sign 80
    TextCatalogue c = Load("STR 12 = \xB6  Sch\xF6n \x80\xB6\r\nSTR 13 = \x81\x9F");
    EXPECT_EQ(c.Text(12), "  Sch\xC3\xB6n \xE2\x82\xAC");
    EXPECT_EQ(c.Text(13), "\xC2\x81\xC5\xB8");
}

TEST(LanguageFile, UnmarkedFileIsUTF8OnlyWhenAllOfItIsValidUTF8)
{
    const struct {
        const char* what;
        std::string body;
        std::string text12;
    } cases[] = {
        {"UTF-8", "STR 12 = Fran\xC3\xA7" "ais", "Fran\xC3\xA7" "ais"},
        {"UTF-8 pilcrows", "STR 12 = " + P + " text " + P, " text "},
        {"UTF-8 four bytes", "STR 12 = \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        // Windows-1252: B6 is the pilcrow, E9 e-acute
        {"Windows-1252", "STR 12 = \xB6 caf\xE9 \xB6", " caf\xC3\xA9 "},
        // not valid UTF-8, so every byte is a Windows-1252 character
        {"overlong", "STR 12 = \xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"overlong three bytes", "STR 12 = \xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        {"surrogate", "STR 12 = \xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"beyond U+10FFFF", "STR 12 = \xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"cut short at the end", "STR 12 = caf\xC3", "caf\xC3\x83"},
        {"one stray byte elsewhere in the file", "STR 12 = Fran\xC3\xA7" "ais\nSTR 13 = caf\xE9",
         "Fran\xC3\x83\xC2\xA7" "ais"},
    };
    for (const auto& c : cases) EXPECT_EQ(Load(c.body).Text(12), c.text12) << c.what;
}

TEST(LanguageFile, LanguageWithAccentedNameLoads)
{
    TempDir dir;
    const std::string french = "Fran\xC3\xA7" "ais";
    dir.Write(french + ".lng", "STR 18 = Erreur ! Projet non valid\xC3\xA9\n");
    TextCatalogue c;
    std::string name = french;
    // Load_Language leaves the name as given when it finds the file, and this file's name is not
    // plain ASCII.
    Load_Language(c, dir.path, name);
    EXPECT_EQ(name, french);
    EXPECT_EQ(c.Text(18), "Erreur ! Projet non valid\xC3\xA9");
}

TEST(LanguageFile, UndecodableOrUnreadableFileChangesNothing)
{
    TextCatalogue defaults;
    defaults.Fill_Default_Texts();
    const std::string cases[] = {
        Bom + "STR 12 = ok\nSTR 13 = \xC3",                         // broken UTF-8
        Bom + "STR 12 = \xC0\xAF",                                  // overlong UTF-8
        UTF16(u"STR 12 = ok\r\n", false) + "S",                     // odd number of bytes
        UTF16(u"STR 12 = ok\r\nSTR 13 = \xD800", false),            // unpaired surrogate
        UTF16(u"STR 12 = ok\r\nSTR 13 = \xDC00x", true),
    };
    for (const std::string& body : cases) {
        TextCatalogue c = Load(body);
        EXPECT_EQ(c.Text(12), "Information");
        EXPECT_EQ(c.Text(13), "Options");
    }
    TempDir dir;
    TextCatalogue c;
    c.Fill_Default_Texts();
    // A missing file and a folder are both ignored without an exception.
    c.Load_Language_File(dir.File("missing.lng"));
    c.Load_Language_File(dir.path);  // a folder
    // Every id is compared, so no partial load can pass unnoticed.
    for (int id = 0; id < TextCatalogue::Size; ++id) ASSERT_EQ(c.Text(id), defaults.Text(id));
}

TEST(LanguageFile, SurvivesHugeLinesAndGarbage)
{
    // The text line is 8 << 20 = 8388608 bytes, and its length must survive whole.
    std::string huge = Bom + "STR 12 = " + std::string(8 << 20, 'a') + "\n";
    // An id of a million digits must neither set a text nor stop the next lines.
    huge += "STR" + std::string(1 << 20, '1') + " = x\n";       // an id far too long
    huge += std::string(1 << 20, '=') + "\nSTR 13 = after";
    TextCatalogue c = Load(huge);
    EXPECT_EQ(c.Text(12).size(), size_t(8 << 20));
    EXPECT_EQ(c.Text(13), "after");

    std::string garbage;
    // A linear congruential step gives the same pseudo-random bytes each run; the top byte of each
    // state is kept.
    uint32_t x = 12345;
    for (int i = 0; i < (1 << 20); ++i) {
        x = x * 1103515245u + 12345u;
        garbage += static_cast<char>(x >> 24);
    }
    // The prefixes are no mark, the UTF-8 mark, and the little- and big-endian UTF-16 marks.
    for (const std::string& prefix : {std::string(), Bom, std::string("\xFF\xFE"), std::string("\xFE\xFF")}) {
        TextCatalogue g = Load(prefix + garbage + "\nSTR 14 = end");
        // Count staying at Size shows no garbage line added or removed an entry.
        EXPECT_EQ(g.Count(), TextCatalogue::Size);
        if (prefix.empty()) {
            // Only the unmarked file is sure to decode, so the last line is checked only there.
            EXPECT_EQ(g.Text(14), "end");  // Windows-1252 decodes any byte
        }
    }
    // A mark with no text after it decodes to nothing, and the defaults stay.
    EXPECT_EQ(Load("\xFF\xFE").Text(12), "Information");  // a bare mark
    EXPECT_EQ(Load("\xFE").Text(12), "Information");
}

}  // namespace
