#include "common/TableHistory.h"

void Table_History::Record(const Table& table, int first, int last)
{
    Step step{first, table.Columns(), {}};
    step.cells.reserve(static_cast<size_t>(last - first + 1) * (table.Columns() - 1));
    for (int r = first; r <= last; ++r)
        for (int c = 1; c < table.Columns(); ++c) step.cells.push_back(table.Cell(c, r));
    steps_.push_back(std::move(step));
    if (steps_.size() > Limit) steps_.pop_front();
}

std::optional<int> Table_History::Undo(Table& table)
{
    if (steps_.empty()) return std::nullopt;
    Step step = std::move(steps_.back());
    steps_.pop_back();
    const int data_columns = step.columns - 1;
    for (size_t i = 0; i < step.cells.size(); ++i) {
        int r = step.first + static_cast<int>(i) / data_columns;
        int c = 1 + static_cast<int>(i) % data_columns;
        table.Set_Cell(c, r, std::move(step.cells[i]));
    }
    return step.first;
}
