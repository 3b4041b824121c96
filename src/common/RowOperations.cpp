/*
 * Moves, blanks, copies and pastes whole data rows of a Table whose row count never changes. The
 * clipboard is a single static vector shared by every table, holding one row without its label
 * column; Paste_Row checks its width before writing.
 */
#include "common/RowOperations.h"

#include "common/TextRules.h"

std::vector<std::string>& RowClipboard()
{
    static std::vector<std::string> clipboard;
    return clipboard;
}

// Shifts rows r + 1 to the last up one place and blanks the last: with Rows() = 5, deleting row 2
// moves 3 to 2 and 4 to 3, then blanks 4.
void Delete_Row(Table& table, int r)
{
    const int last = table.Rows() - 1;
    for (int s = r; s < last; ++s) table.Move_Row(s + 1, s);
    table.Blank_Row(last);
}

// Shifts rows r to Rows() - 2 down one place, overwriting the last row, then blanks r.
void Insert_Row(Table& table, int r)
{
    for (int s = table.Rows() - 2; s >= r; --s) table.Move_Row(s, s + 1);
    table.Blank_Row(r);
}

void Copy_Row(const Table& table, int r)
{
    std::vector<std::string>& clipboard = RowClipboard();
    clipboard.clear();
    for (int c = 1; c < table.Columns(); ++c) clipboard.push_back(table.Cell(c, r));
}

bool Row_Used(const Table& table, int r)
{
    // Check-box columns and whitespace-only cells do not count as used.
    for (int c = 1; c < table.Columns(); ++c)
        if (table.Kind(c) != Column_Kind::Check_Box && !Trim_Text(table.Cell(c, r)).empty())
            return true;
    return false;
}

Paste_Result Paste_Row(Table& table, int r, bool copy_flag,
                       const std::function<bool()>& confirm_overwrite)
{
    // The cheap checks come before the confirmation, so the user is asked only when the paste
    // could go ahead; a row copied from a table of another width is refused.
    if (!copy_flag) return Paste_Result::Not_Copied;
    const std::vector<std::string>& clipboard = RowClipboard();
    if (static_cast<int>(clipboard.size()) != table.Columns() - 1)
        return Paste_Result::Wrong_Column_Count;
    if (Row_Used(table, r) && !confirm_overwrite()) return Paste_Result::Declined;
    for (int c = 1; c < table.Columns(); ++c) table.Set_Cell(c, r, clipboard[c - 1]);
    return Paste_Result::Pasted;
}
