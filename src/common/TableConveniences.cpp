/*
 * Both functions only compute; the caller moves the cursor or sets the width.
 */
#include "common/TableConveniences.h"

#include <algorithm>

void Enter_Next_Cell(const Table& table, Cell_Pos& current, int& key,
                     bool enable_jump_field_tables)
{
    if (!enable_jump_field_tables || key != Key_Enter) return;
    // Enter is consumed even when the cursor then stays put: on the header row, the label column
    // or a hidden column.
    key = 0;
    if (current.col <= 0 || current.row <= 0) return;
    const std::vector<int> shown = table.Shown_Columns();
    auto at = std::find(shown.begin(), shown.end(), current.col);
    if (at == shown.end() || shown.size() < 2) return;
    if (at + 1 != shown.end()) {
        current.col = *(at + 1);
        return;
    }
    // With shown columns {0, 1, 3}, column 3 of the last row wraps to column 1 of row 1.
    current.col = shown[1];
    current.row = current.row < table.Rows() - 1 ? current.row + 1 : 1;
}

std::optional<int> Header_Auto_Size(const Table& table, int row, int col,
                                    bool Double_Click_Auto_Size,
                                    const std::function<int(int col, int row)>& content_width)
{
    if (!Double_Click_Auto_Size || row != 0) return std::nullopt;
    int widest = 0;
    for (int r = 0; r < table.Rows(); ++r) widest = std::max(widest, content_width(col, r));
    return widest;
}
