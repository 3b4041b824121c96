/*
 * Each change records the rows it is about to overwrite before it changes the table, so one Undo
 * restores them; pastes and fills share Paste_Cells, which also gathers refused cells into one
 * warning.
 */
#include "common/TableEditing.h"

#include "common/DelimitedText.h"
#include "common/Messages.h"

#include <algorithm>

namespace {

// A warning lists this many refused cells and counts the rest.
constexpr size_t Refused_Listed = 20;

void Report_Refused(const Table& table, const Block_Paste_Report& report,
                    const Paste_Report_Texts& text)
{
    if (report.refused.empty() && report.outside == 0) return;
    std::string message;
    if (!report.refused.empty()) message = text.refused;
    // With 25 refused cells the first 20 are listed, each by row number and column header, and a
    // last line counts the other 5.
    const size_t listed = std::min(report.refused.size(), Refused_Listed);
    for (size_t i = 0; i < listed; ++i) {
        const Refused_Cell& cell = report.refused[i];
        message += "\n" + text.row + std::to_string(cell.row) + ", " +
                   table.Cell(cell.col, 0) + ": \"" + cell.text + "\"";
    }
    if (report.refused.size() > listed)
        message += "\n" + text.more + std::to_string(report.refused.size() - listed);
    if (report.outside > 0) {
        if (!message.empty()) message += "\n\n";
        message += text.outside + std::to_string(report.outside);
    }
    App_Messages().Warning(message);
}

}  // namespace

void Table_Editing::Edit_Cell(Table& table, int col, int row, std::string text)
{
    // Typing the same text again records no undo step.
    if (table.Cell(col, row) == text) return;
    history_.Record(table, row, row);
    table.Set_Cell(col, row, std::move(text));
}

bool Table_Editing::Paste_Cells(Table& table, Cell_Pos at, const Cell_Block& block)
{
    // The extent is taken before the paste writes, so the recorded rows hold the old texts; when
    // it reaches no row, no step is recorded.
    const Block_Paste_Report extent = Paste_Extent(table, at, block);
    const bool reached = extent.last_row >= extent.first_row;
    if (reached) history_.Record(table, extent.first_row, extent.last_row);
    // The warning's words are fetched now, so they follow the language in use at this moment.
    Report_Refused(table, Paste_Block(table, at, block), texts_());
    return reached;
}

bool Table_Editing::Paste_Text(Table& table, Cell_Pos at, std::string_view text)
{
    return Paste_Cells(table, at, Parse_Delimited(text, '\t'));
}

bool Table_Editing::Fill_Cells(Table& table, const std::vector<int>& cols, int first_row,
                               int last_row, const std::string& text)
{
    if (cols.empty() || last_row < first_row) return false;
    // Columns {2, 3} over rows 4..6 make a 3 × 2 block of the text, pasted from column 2 of row 4.
    const Cell_Block block(static_cast<size_t>(last_row - first_row + 1),
                           std::vector<std::string>(cols.size(), text));
    return Paste_Cells(table, {cols.front(), first_row}, block);
}

std::string Table_Editing::Copy_Text(const Table& table, const std::vector<int>& cols,
                                     int first_row, int last_row)
{
    return To_Delimited(Copy_Block(table, cols, first_row, last_row), '\t', "\n");
}
