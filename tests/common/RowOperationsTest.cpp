/*
 * Tests for row editing on a Table. Deleting and inserting shift data rows while the label column
 * keeps its numbers, copy and paste go through a clipboard that survives the paste and may ask
 * before overwriting, and Row_Used decides whether a row counts as used. Enter moves over shown
 * columns, a header double click fits a column, and Table_History undoes steps in reverse order.
 * Small_Table fills each data cell with "column/row", so each test can see where a cell moved.
 */
#include "common/RowOperations.h"
#include "common/TableConveniences.h"
#include "common/TableHistory.h"

#include <gtest/gtest.h>

namespace {

using K = Column_Kind;

// Five data rows; columns: label, text, check box, list, hidden text.
Table Small_Table()
{
    // Six rows: header row 0 and data rows 1 to 5. Column 4 is the text column built with false,
    // which the tests treat as hidden.
    Table t(6, {{K::Label}, {K::Text}, {K::Check_Box}, {K::List, {"0", "1"}}, {K::Text, {}, false}});
    t.Number_Rows();
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c) t.Set_Cell(c, r, std::to_string(c) + "/" + std::to_string(r));
    return t;
}

// The data cells of a row joined with "|".
std::string Row(const Table& t, int r)
{
    std::string s;
    // Skips label column 0. Row 1 gives "1/1|2/1|3/1|4/1", and a blanked row gives "|||".
    for (int c = 1; c < t.Columns(); ++c) s += (c > 1 ? "|" : "") + t.Cell(c, r);
    return s;
}

std::string Label_Column(const Table& t)
{
    std::string s;
    for (int r = 1; r < t.Rows(); ++r) s += t.Cell(0, r);
    return s;
}

// An overwrite question that always agrees.
bool Yes() { return true; }

}  // namespace

TEST(RowOperations, DeleteAndInsertMoveDataRowsAndKeepLabels)
{
    struct Case {
        const char* what;
        void (*op)(Table&, int);
        int row;
        const char* rows;  // the first data column of rows 1..5 afterwards
    };
    // A delete pulls the rows below it up and blanks row 5. An insert pushes rows down and blanks
    // the row it was given, and the content of row 5 is dropped, so "1/5" never appears after an
    // insert.
    const Case cases[] = {
        {"delete row 1", Delete_Row, 1, "1/2 1/3 1/4 1/5 - "},
        {"delete row 3", Delete_Row, 3, "1/1 1/2 1/4 1/5 - "},
        {"delete the last row", Delete_Row, 5, "1/1 1/2 1/3 1/4 - "},
        {"insert at row 1", Insert_Row, 1, "- 1/1 1/2 1/3 1/4 "},
        {"insert at row 4", Insert_Row, 4, "1/1 1/2 1/3 - 1/4 "},
        {"insert at the last row", Insert_Row, 5, "1/1 1/2 1/3 1/4 - "},
    };
    for (const Case& c : cases) {
        Table t = Small_Table();
        c.op(t, c.row);
        std::string got;
        // Blank cells show as "-", so the expected strings can mark the blanked row.
        for (int r = 1; r <= 5; ++r) got += (t.Cell(1, r).empty() ? "-" : t.Cell(1, r)) + " ";
        EXPECT_EQ(got, c.rows) << c.what;
        EXPECT_EQ(Label_Column(t), "12345") << c.what;
        EXPECT_EQ(t.Cell(1, 0), "") << c.what;  // header row untouched
    }
}

TEST(RowOperations, BlankedRowsAreBlankInEveryColumnHiddenOnesIncluded)
{
    Table t = Small_Table();
    Delete_Row(t, 2);
    EXPECT_EQ(Row(t, 2), "1/3|2/3|3/3|4/3");  // the hidden column moved with its row
    EXPECT_EQ(Row(t, 5), "|||");
    Insert_Row(t, 1);
    EXPECT_EQ(Row(t, 1), "|||");
}

TEST(RowOperations, CopyAndPasteCarryEveryDataColumn)
{
    Table t = Small_Table();
    // Row 2 is made free: blank text, an empty list value and an empty hidden column. Its
    // check-box cell still holds "2/2", which Row_Used ignores, so the first paste does not ask.
    t.Set_Cell(1, 2, "  ");  // blank text: the row counts as free
    t.Set_Cell(3, 2, "");
    t.Set_Cell(4, 2, "");
    Copy_Row(t, 1);
    // The clipboard holds the four data columns; the label is not part of it.
    EXPECT_EQ(RowClipboard(), (std::vector<std::string>{"1/1", "2/1", "3/1", "4/1"}));
    int asked = 0;
    auto ask = [&] { ++asked; return true; };
    EXPECT_EQ(Paste_Row(t, 2, true, ask), Paste_Result::Pasted);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Row(t, 2), Row(t, 1));
    // The clipboard stays, so a second paste gives the same row again, this time over a used one.
    EXPECT_EQ(Paste_Row(t, 4, true, ask), Paste_Result::Pasted);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Row(t, 4), Row(t, 1));
}

TEST(RowOperations, PasteRefusalsAndTheOverwriteQuestion)
{
    Table t = Small_Table();
    Copy_Row(t, 1);
    Table other(3, {{K::Label}, {K::Text}});
    // With the third argument false the paste reports Not_Copied. The table below has 2 columns
    // against 5, which gives Wrong_Column_Count.
    EXPECT_EQ(Paste_Row(t, 3, false, Yes), Paste_Result::Not_Copied);
    EXPECT_EQ(Paste_Row(other, 1, true, Yes), Paste_Result::Wrong_Column_Count);
    EXPECT_EQ(Paste_Row(t, 3, true, [] { return false; }), Paste_Result::Declined);
    // A declined paste leaves row 3 as it was.
    EXPECT_EQ(Row(t, 3), "1/3|2/3|3/3|4/3");
}

TEST(RowOperations, RowUsedIgnoresCheckBoxesAndBlanks)
{
    Table t = Small_Table();
    t.Blank_Row(2);
    t.Set_Cell(2, 2, "Y");
    // Row 2 was blanked, so column 2 is the only cell set; check-box marks, and blanks such as "
    // \t ", do not make a row used.
    EXPECT_FALSE(Row_Used(t, 2));  // check-box marks alone
    t.Set_Cell(1, 2, " \t ");
    EXPECT_FALSE(Row_Used(t, 2));
    t.Set_Cell(4, 2, "x");  // a hidden text column counts
    EXPECT_TRUE(Row_Used(t, 2));
}

TEST(TableConveniences, EnterMovesOverShownColumnsAndWraps)
{
    Table t = Small_Table();  // shown: 0, 1, 2, 3
    struct Case {
        Cell_Pos from;
        int key;
        bool on;
        Cell_Pos to;
        int key_after;
    };
    const Case cases[] = {
        {{1, 1}, Key_Enter, true, {2, 1}, 0},
        {{3, 2}, Key_Enter, true, {1, 3}, 0},   // last shown column: next row, hidden 4 skipped
        {{3, 5}, Key_Enter, true, {1, 1}, 0},   // last row wraps to row 1
        {{0, 2}, Key_Enter, true, {0, 2}, 0},   // label column: consumed, no move
        {{2, 2}, Key_Enter, false, {2, 2}, Key_Enter},
        {{2, 2}, 'a', true, {2, 2}, 'a'},
    };
    for (const Case& c : cases) {
        Cell_Pos at = c.from;
        int key = c.key;
        Enter_Next_Cell(t, at, key, c.on);
        EXPECT_EQ(at, c.to) << c.from.col << "," << c.from.row;
        EXPECT_EQ(key, c.key_after) << c.from.col << "," << c.from.row;
    }
}

TEST(TableConveniences, HeaderDoubleClickFitsTheWidestCell)
{
    Table t = Small_Table();
    t.Set_Cell(1, 0, "Topic");
    t.Set_Cell(1, 4, "a much longer topic");
    auto width = [&t](int c, int r) { return static_cast<int>(t.Cell(c, r).size()) * 7; };
    // The width callback gives 7 per character. The widest cell of column 1 is the 19-character
    // topic, so 19 * 7 = 133. With the flag false, or row 3 instead of header row 0, there is no
    // width.
    EXPECT_EQ(Header_Auto_Size(t, 0, 1, true, width), 19 * 7);
    EXPECT_EQ(Header_Auto_Size(t, 0, 1, false, width), std::nullopt);
    EXPECT_EQ(Header_Auto_Size(t, 3, 1, true, width), std::nullopt);
}

TEST(TableHistory, UndoRestoresEveryKindOfStepInTurn)
{
    Table t = Small_Table();
    const Table original = t;
    Table_History history;
    const struct {
        int r;
        bool insert;
    } ops[] = {{2, false}, {5, false}, {1, true}, {5, true}, {3, false}};
    for (const auto& op : ops) {
        if (op.insert) {
            history.Record_Insert(t, op.r);
            Insert_Row(t, op.r);
        } else {
            history.Record_Delete(t, op.r);
            Delete_Row(t, op.r);
        }
    }
    // Recorded before the two cells are typed. The first Undo below reverses both cells at once
    // and gives 1.
    history.Record(t, 1, 2);
    t.Set_Cell(1, 1, "typed");
    t.Set_Cell(4, 2, "typed");
    EXPECT_EQ(history.Undo(t), 1);
    // The other steps come back in reverse order, each giving its row: 3, 5, 1, 5 and 2. This
    // restores the content of row 5 that the insert at row 5 dropped, and the hidden column too.
    EXPECT_EQ(history.Undo(t), 3);
    EXPECT_EQ(history.Undo(t), 5);
    EXPECT_EQ(history.Undo(t), 1);
    EXPECT_EQ(history.Undo(t), 5);
    EXPECT_EQ(history.Undo(t), 2);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Row(t, r), Row(original, r)) << r;
    // Once every step is undone, Undo gives std::nullopt.
    EXPECT_EQ(history.Undo(t), std::nullopt);
}
