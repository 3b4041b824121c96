/*
 * Converts pasted text to cell values by column kind and writes blocks of them into a table. Walk
 * places each block cell in a shown column, counted from the start column, and in a row, counted
 * from the start row. It counts the cells that fall outside and records the first and last rows it
 * reaches. Paste_Extent walks without changing anything, while Paste_Block writes each accepted
 * value and lists the refused ones. Copy_Block reads a rectangle back out for the clipboard.
 */
#include "common/BlockPaste.h"

#include "common/TextRules.h"

#include <algorithm>

namespace {

// Compares whole words, folding only ASCII letters; the lengths must match, so "y" equals "Y" but
// "yes" does not.
bool Same_Word(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

// Walks the block's cells that land inside the table, and counts those that do not.
template <typename Visit>
Block_Paste_Report Walk(const Table& table, Cell_Pos at, const Cell_Block& block, Visit visit)
{
    Block_Paste_Report report;
    const std::vector<int> shown = table.Shown_Columns();
    // A starting column that is not shown leaves start at the end, so every cell of the block
    // counts as outside.
    const auto start = std::find(shown.begin(), shown.end(), at.col);
    for (size_t i = 0; i < block.size(); ++i) {
        const int row = at.row + static_cast<int>(i);
        for (size_t k = 0; k < block[i].size(); ++k) {
            // For example, with shown columns {0,2,5} and a start at column 2, k=0 lands on 2, k=1
            // on 5 and k=2 outside.
            const auto col = start == shown.end() || k >= static_cast<size_t>(shown.end() - start)
                                 ? shown.end()
                                 : start + static_cast<long>(k);
            // With a starting row below 1, every cell is counted as outside.
            if (row >= table.Rows() || col == shown.end() || at.row < 1) {
                ++report.outside;
                continue;
            }
            // The first cell placed sets first_row, since the report starts with last_row below
            // first_row.
            if (report.last_row < report.first_row) report.first_row = row;
            report.last_row = row;
            visit(*col, row, block[i][k], report);
        }
    }
    return report;
}

}  // namespace

std::optional<std::string> Cell_Value_For(const Table& table, int col, std::string_view text)
{
    const Column_Spec& column = table.Column(col);
    switch (column.kind) {
    case Column_Kind::Label:
        return std::nullopt;
    case Column_Kind::Text:
    case Column_Kind::Text_Or_List:
        return std::string(text);
    case Column_Kind::Check_Box: {
        std::string mark = Trim_Text(text);
        // A blank cell is accepted and clears the box; an empty list choice below does the same.
        if (mark.empty()) return mark;
        if (Same_Word(mark, "Y")) return "Y";
        if (Same_Word(mark, "N")) return "N";
        return std::nullopt;
    }
    case Column_Kind::List: {
        std::string choice = Trim_Text(text);
        if (choice.empty()) return choice;
        for (const std::string& item : column.items)
            if (Same_Word(choice, item)) return item;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

Block_Paste_Report Paste_Extent(const Table& table, Cell_Pos at, const Cell_Block& block)
{
    return Walk(table, at, block, [](int, int, const std::string&, Block_Paste_Report&) {});
}

Block_Paste_Report Paste_Block(Table& table, Cell_Pos at, const Cell_Block& block)
{
    return Walk(table, at, block,
                [&table](int col, int row, const std::string& text, Block_Paste_Report& report) {
                    if (std::optional<std::string> value = Cell_Value_For(table, col, text))
                        table.Set_Cell(col, row, std::move(*value));
                    else
                        report.refused.push_back({col, row, text});
                });
}

Cell_Block Copy_Block(const Table& table, const std::vector<int>& cols, int first_row, int last_row)
{
    Cell_Block block;
    for (int r = first_row; r <= last_row; ++r) {
        std::vector<std::string>& row = block.emplace_back();
        for (int c : cols) row.push_back(table.Cell(c, r));
    }
    return block;
}
