/*
 * Checks that Parse_Delimited reads quoted fields, doubled quotes and CR, LF or CRLF line ends as
 * spreadsheets write them, and that To_Delimited writes text that reads back to the same cells. It
 * also checks that Paste_Block lays a cell block over a Table's shown columns and lists the
 * refused cells and those falling outside.
 */
#include "common/BlockPaste.h"
#include "common/DelimitedText.h"

#include <gtest/gtest.h>

TEST(DelimitedText, ParsesWhatSpreadsheetsWrite)
{
    struct Case {
        const char* text;
        char sep;
        Cell_Block block;
    };
    // One line end at the end adds no row, but each leading blank line gives a row with one empty
    // cell.
    const Case cases[] = {
        {"", '\t', {}},
        {"a\tb\n", '\t', {{"a", "b"}}},
        {"a\tb\r\nc\t\r\n", '\t', {{"a", "b"}, {"c", ""}}},
        {"a\rb", '\t', {{"a"}, {"b"}}},
        {"\n\nx", '\t', {{""}, {""}, {"x"}}},
        {"\"x\ty\"\t\"say \"\"hi\"\"\"\n", '\t', {{"x\ty", "say \"hi\""}}},
        {"\"two\nlines\",z\r\n", ',', {{"two\nlines", "z"}}},
        {"a\"b,c", ',', {{"a\"b", "c"}}},  // a quote inside an unquoted field is kept
        {"\"open", ',', {{"open"}}},          // an unclosed quote ends with the text
    };
    for (const Case& c : cases) EXPECT_EQ(Parse_Delimited(c.text, c.sep), c.block) << c.text;
}

TEST(DelimitedText, WritingAndReadingGiveTheSameCells)
{
    const Cell_Block block = {{"plain", "", "with,comma"}, {"q\"uote", "line\r\nbreak", "tab\there"}};
    for (char sep : {',', '\t'}) {
        std::string text = To_Delimited(block, sep, "\r\n");
        EXPECT_EQ(Parse_Delimited(text, sep), block) << text;
    }
    EXPECT_EQ(To_Delimited({{"a", "b,c"}}, ',', "\r\n"), "a,\"b,c\"\r\n");
}

TEST(BlockPaste, CellsGoOverShownColumnsAndRefusalsAreListed)
{
    using K = Column_Kind;
    Table t(4, {{K::Label}, {K::Text}, {K::Check_Box}, {K::Text, {}, false}, {K::List, {"Int", "Float"}}});
    const Cell_Block block = {{"a", "y", "int", "beyond"}, {"b", "maybe", "Double"}, {"c"}, {"d"}};
    // Starting at column 1, row 2: "y" becomes "Y" in the check box, hidden column 3 is skipped so
    // "int" lands in the list as "Int", and "maybe" and "Double" are refused.
    Block_Paste_Report r = Paste_Block(t, {1, 2}, block);
    EXPECT_EQ(t.Cell(1, 2), "a");
    EXPECT_EQ(t.Cell(2, 2), "Y");
    EXPECT_EQ(t.Cell(3, 2), "");  // hidden: skipped over
    EXPECT_EQ(t.Cell(4, 2), "Int");
    EXPECT_EQ(t.Cell(1, 3), "b");
    EXPECT_EQ(t.Cell(2, 3), "");
    ASSERT_EQ(r.refused.size(), 2u);
    EXPECT_EQ(r.refused[0].row, 3);
    EXPECT_EQ(r.refused[0].col, 2);
    EXPECT_EQ(r.refused[1].text, "Double");
    EXPECT_EQ(r.outside, 3);  // "beyond" past the last shown column, "c" and "d" past the last row
    EXPECT_EQ(r.first_row, 2);
    EXPECT_EQ(r.last_row, 3);
}
