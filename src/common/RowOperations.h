#pragma once
// The row operations that every editable table offers: delete, insert, copy and paste a row.
// They touch the data columns only (hidden ones included) and never the header row or the label
// column, so the row numbers stay where they are whatever rows move.
#include "common/Table.h"

#include <functional>
#include <string>
#include <vector>

// The texts of the last copied row, shared by every table of every editor for the whole run:
// entry k is the text of data column k + 1.
std::vector<std::string>& RowClipboard();

// Rows r+1.. move up one place and the last row becomes blank.
void Delete_Row(Table& table, int r);
// Rows r.. move down one place, dropping the last row, and row r becomes blank.
void Insert_Row(Table& table, int r);
// Replaces the RowClipboard with the data texts of row r, unchanged.
void Copy_Row(const Table& table, int r);

// True when a data column that is not a check box holds a text that is not blank; check-box
// marks alone leave a row free.
bool Row_Used(const Table& table, int r);

enum class Paste_Result {
    Pasted,
    Declined,            // the row was used and the user kept it
    Not_Copied,          // the copy flag is off: text 1102
    Wrong_Column_Count,  // the copied row came from a table of another width: text 1101
};

// Writes the RowClipboard into row r. `copy_flag` says whether the last copy of the editor was
// made in this table. When row r is used, `confirm_overwrite` is asked first (text 1100) and a
// No leaves the row alone. The clipboard stays as it is, so one copy can be pasted many times.
Paste_Result Paste_Row(Table& table, int r, bool copy_flag,
                       const std::function<bool()>& confirm_overwrite);

// The text ids of the row operations' messages.
inline constexpr int Text_Row_Used = 1100;
inline constexpr int Text_Copy_Mismatch = 1101;
inline constexpr int Text_Copy_First = 1102;
