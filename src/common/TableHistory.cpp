#include "common/TableHistory.h"

#include "common/RowOperations.h"

namespace {

// Puts saved rows back from `row` on; the cells hold whole rows of data columns.
void Restore(Table& table, int row, std::vector<std::string>& cells)
{
    const size_t data_columns = static_cast<size_t>(table.Columns() - 1);
    for (size_t i = 0; i < cells.size(); ++i)
        table.Set_Cell(1 + static_cast<int>(i % data_columns),
                       row + static_cast<int>(i / data_columns), std::move(cells[i]));
}

}  // namespace

void Table_History::Push(Kind kind, const Table& table, int first, int saved_first, int saved_last)
{
    Step step{kind, first, {}};
    step.cells.reserve(static_cast<size_t>(saved_last - saved_first + 1) * (table.Columns() - 1));
    for (int r = saved_first; r <= saved_last; ++r)
        for (int c = 1; c < table.Columns(); ++c) step.cells.push_back(table.Cell(c, r));
    steps_.push_back(std::move(step));
    if (steps_.size() > Limit) steps_.pop_front();
}

void Table_History::Record(const Table& table, int first, int last)
{
    Push(Kind::Overwritten, table, first, first, last);
}

// A delete is undone by inserting at the same row, which brings every row below back, and
// putting the deleted row in.
void Table_History::Record_Delete(const Table& table, int r)
{
    Push(Kind::Deleted, table, r, r, r);
}

// An insert is undone by deleting the row it made and putting back the last row it pushed out.
void Table_History::Record_Insert(const Table& table, int r)
{
    Push(Kind::Inserted, table, r, table.Rows() - 1, table.Rows() - 1);
}

std::optional<int> Table_History::Undo(Table& table)
{
    if (steps_.empty()) return std::nullopt;
    Step step = std::move(steps_.back());
    steps_.pop_back();
    switch (step.kind) {
    case Kind::Overwritten:
        Restore(table, step.first, step.cells);
        break;
    case Kind::Deleted:
        Insert_Row(table, step.first);
        Restore(table, step.first, step.cells);
        break;
    case Kind::Inserted:
        Delete_Row(table, step.first);
        Restore(table, table.Rows() - 1, step.cells);
        break;
    }
    return step.first;
}
