#pragma once
// The keyboard and mouse conveniences every editable table shares: Enter moves on to the next
// cell, a double click on a column header fits the column to its content. Both are switched by
// application settings.
#include "common/Table.h"

#include <functional>
#include <optional>

struct Cell_Pos {
    int col = 0;
    int row = 0;
    bool operator==(const Cell_Pos&) const = default;
};

inline constexpr int Key_Enter = 13;

// With `enable_jump_field_tables` on and `key` Enter, moves `current` to the next shown column of
// its row, or from the last shown column to column 1 of the next row (of row 1 after the last
// row), and consumes the key by setting it to 0. Hidden columns are never entered. Any other key,
// or the setting off, leaves both alone.
void Enter_Next_Cell(const Table& table, Cell_Pos& current, int& key,
                     bool enable_jump_field_tables);

// The width a double click at (`col`, `row`) gives the column: the widest content of its cells,
// header included, as `content_width` measures it, with no margin. Nothing when
// `Double_Click_Auto_Size` is off or the click was not on the header row.
std::optional<int> Header_Auto_Size(const Table& table, int row, int col,
                                    bool Double_Click_Auto_Size,
                                    const std::function<int(int col, int row)>& content_width);
