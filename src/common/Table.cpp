/*
 * Keeps all cells in one flat vector, row after row, so with 4 columns cell (2, 3) is entry 3 × 4
 * + 2 = 14; the row helpers below skip column 0 and row 0.
 */
#include "common/Table.h"

#include <utility>

Table::Table(int rows, std::vector<Column_Spec> columns)
    : rows_(rows), columns_(std::move(columns)),
      cells_(static_cast<size_t>(rows) * columns_.size())
{
    // Whatever the caller passed, the first column becomes the label column.
    if (!columns_.empty()) columns_[0].kind = Column_Kind::Label;
}

std::vector<int> Table::Shown_Columns() const
{
    std::vector<int> shown;
    for (int c = 0; c < Columns(); ++c)
        if (columns_[c].shown) shown.push_back(c);
    return shown;
}

void Table::Move_Row(int from, int to)
{
    for (int c = 1; c < Columns(); ++c) cells_[Index(c, to)] = std::move(cells_[Index(c, from)]);
}

void Table::Blank_Row(int row)
{
    for (int c = 1; c < Columns(); ++c) cells_[Index(c, row)].clear();
}

void Table::Blank_All_Rows()
{
    for (int r = 1; r < rows_; ++r) Blank_Row(r);
}

void Table::Number_Rows()
{
    for (int r = 1; r < rows_; ++r) cells_[Index(0, r)] = std::to_string(r);
}
