#pragma once
// The shown topic table as comma-separated text for spreadsheets (RFC 4180, UTF-8): a header
// line of the attribute names the file stores, in the file's order, then one line per listed
// row. Reading takes the columns by those names in any order.
#include "common/Table.h"
#include "topics/TopicTables.h"

#include <string>
#include <string_view>

// The header, then rows 1 up to Listed_Rows; every line ends with CR LF.
std::string Topics_To_Csv(const Table& table, Topic_Table which);

// Replaces every data row of `table` with the text's rows: a column the header leaves out gives
// empty cells, the columns that are never stored get the values a loaded row holds. Throws
// FileError, starting with the file `name`, when the header names an unknown column, a column
// twice or no Topic column, when a line has another number of fields than the header, when a
// column does not take a cell's value, or when there are more rows than the table has; `table`
// is then unchanged. A row whose Topic is blank is read like any other; that it ends the list is
// the editor's rule, applied when the table is checked and saved.
void Topics_From_Csv(std::string_view text, const std::string& name, Topic_Table which,
                     Table& table);
