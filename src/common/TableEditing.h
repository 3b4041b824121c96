#pragma once
// What every editor does to its table besides its own rules: cells typed by the user, blocks
// pasted from or copied to a spreadsheet, a range filled with one value or emptied, and undo.
// Each change is one undo step; cells a column refuses are named in one warning.
#include "common/BlockPaste.h"
#include "common/Table.h"
#include "common/TableConveniences.h"
#include "common/TableHistory.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of the warning about cells a paste could not place, in the user's language.
struct Paste_Report_Texts {
    std::string refused;  // heads the list of refused cells
    std::string row;      // before a row number
    std::string outside;  // before the count of cells beyond the table
    std::string more;     // before the count of refused cells not listed
};

class Table_Editing {
public:
    // `texts` gives the warning's words at the moment it is shown.
    explicit Table_Editing(Paste_Report_Texts (*texts)()) : texts_(texts) {}

    void Edit_Cell(Table& table, int col, int row, std::string text);
    // Tab-separated text from the data cell `at` over the shown columns rightwards and the rows
    // down. True when a cell inside the table was reached.
    bool Paste_Text(Table& table, Cell_Pos at, std::string_view text);
    // Every cell of columns `cols` (shown and side by side) over rows first..last takes `text`.
    bool Fill_Cells(Table& table, const std::vector<int>& cols, int first_row, int last_row,
                    const std::string& text);
    static std::string Copy_Text(const Table& table, const std::vector<int>& cols, int first_row,
                                 int last_row);
    std::optional<int> Undo(Table& table) { return history_.Undo(table); }

    // For the editors' own operations (row buttons, loading).
    Table_History& History() { return history_; }

private:
    bool Paste_Cells(Table& table, Cell_Pos at, const Cell_Block& block);

    Paste_Report_Texts (*texts_)();
    Table_History history_;
};
