#pragma once
// Blocks of cells pasted into a table from a spreadsheet: the block covers the shown columns from
// a starting cell rightwards and the rows downwards; each cell is taken only when its column's
// kind accepts the text.
#include "common/DelimitedText.h"
#include "common/Table.h"
#include "common/TableConveniences.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text a cell of column `col` stores for `text`, or nothing when the column refuses it:
// check boxes take "Y", "N" (either case) or nothing; lists one of their items (compared without
// regard to case or surrounding blanks, stored as the item is spelled) or nothing; text columns
// anything.
std::optional<std::string> Cell_Value_For(const Table& table, int col, std::string_view text);

struct Refused_Cell {
    int col;
    int row;
    std::string text;
};

struct Block_Paste_Report {
    int first_row = 0;  // the rows the paste may have changed, inclusive; none when last < first
    int last_row = -1;
    std::vector<Refused_Cell> refused;
    int outside = 0;  // cells that fell beyond the last row or the last shown column
};

// The rows a paste at `at` would change, without changing them.
Block_Paste_Report Paste_Extent(const Table& table, Cell_Pos at, const Cell_Block& block);

// Writes the block into the table from the data cell `at`.
Block_Paste_Report Paste_Block(Table& table, Cell_Pos at, const Cell_Block& block);

// The texts of a rectangle of shown columns and data rows, for the clipboard.
Cell_Block Copy_Block(const Table& table, const std::vector<int>& cols, int first_row, int last_row);
