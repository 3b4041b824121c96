/*
 * Converts the shown topic table to and from comma-separated text. Writing takes the stored
 * columns, which are those with an attribute name, copies rows 1 to Listed_Rows under a header of
 * those names, and joins them with commas and CR LF. Reading strips one byte-order mark, parses
 * the text, and maps each header field to a stored column by its exact name. It then fills a copy
 * of the table row by row and assigns the copy back only after every row has passed, so a thrown
 * FileError leaves the caller's table as it was.
 */
#include "topics/TopicCsv.h"

#include "common/BlockPaste.h"
#include "common/DelimitedText.h"
#include "common/FileError.h"
#include "texts/TextCatalogue.h"

#include <algorithm>

namespace {

// Spreadsheets begin a UTF-8 text with a byte-order mark; it is no part of the first name.
constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";

// The columns the file stores, in its order.
std::vector<int> Stored_Columns(Topic_Table which)
{
    // Column 0 has no attribute in either list, so it is never exported. Hidden columns that have
    // an attribute, such as IPAddress, are stored. For Publish this gives columns 1 to 13 and 17.
    std::vector<int> cols;
    const std::vector<Topic_Column>& columns = Topic_Columns(which);
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].attribute) cols.push_back(static_cast<int>(c));
    return cols;
}

const char* Attribute(Topic_Table which, int col) { return Topic_Columns(which)[col].attribute; }

std::vector<std::string> Attribute_Names(Topic_Table which)
{
    std::vector<std::string> names;
    for (int c : Stored_Columns(which)) names.push_back(Attribute(which, c));
    return names;
}

FileError Csv_Error(int text, std::initializer_list<std::string_view> args)
{
    return FileError(Filled_Text(text, args));
}

FileError Unknown_Column(const std::string& name, const std::string& field, Topic_Table which)
{
    std::string names;
    // Builds the list of accepted names, such as "Topic, Retained, QoS, ...", for the message
    // about an unknown column.
    for (const std::string& n : Attribute_Names(which)) names += (names.empty() ? "" : ", ") + n;
    // Picks a catalogue text by table; it fills one argument of the message.
    const int table = which == Topic_Table::Publish ? 4845 : 4846;
    return Csv_Error(4850, {name, field, Text(table), names});
}

// The table column of each header field.
std::vector<int> Header_Columns(const std::vector<std::string>& header, const std::string& name,
                                Topic_Table which)
{
    const std::vector<int> stored = Stored_Columns(which);
    std::vector<int> cols;
    for (const std::string& field : header) {
        // Names are compared exactly and case-sensitively, so a field "topic" counts as an unknown
        // column.
        const auto col = std::find_if(stored.begin(), stored.end(),
                                      [&](int c) { return field == Attribute(which, c); });
        if (col == stored.end()) throw Unknown_Column(name, field, which);
        // A repeated name throws instead of letting the later field overwrite the earlier one.
        if (std::find(cols.begin(), cols.end(), *col) != cols.end())
            throw Csv_Error(4851, {name, field});
        cols.push_back(*col);
    }
    // Topic is required because Listed_Rows reads column 1. An empty text gives an empty header,
    // so it fails here.
    if (std::find(cols.begin(), cols.end(), Column_Numbers(which).topic) == cols.end())
        throw Csv_Error(4852, {name});
    return cols;
}

std::string Fields(size_t count)
{
    // One field uses a singular text; any other count is filled into the plural text.
    return count == 1 ? Text(4854) : Filled_Text(4855, {std::to_string(count)});
}

// Data row r of the table is line r + 1 of the text, right under the header. Lines are counted
// as a spreadsheet numbers its rows: the header is line 1, and a line break inside a quoted
// field does not start another.
void Fill_Row(Table& table, Topic_Table which, int r, const std::vector<std::string>& fields,
              const std::vector<int>& cols, const std::string& name)
{
    if (fields.size() != cols.size())
        throw Csv_Error(4853, {name, std::to_string(r + 1), Fields(fields.size()),
                               Fields(cols.size())});
    for (size_t k = 0; k < cols.size(); ++k) {
        // When Cell_Value_For gives nothing, the column refuses that field and the whole import
        // throws.
        std::optional<std::string> value = Cell_Value_For(table, cols[k], fields[k]);
        if (!value)
            throw Csv_Error(4856, {name, std::to_string(r + 1), Attribute(which, cols[k]),
                                   fields[k]});
        table.Set_Cell(cols[k], r, std::move(*value));
    }
    // Starts at 1 so the row number column keeps its value. Columns without an attribute get the
    // same fixed value that loading the file gives them. Stored columns the header leaves out stay
    // as Blank_All_Rows left them.
    const std::vector<Topic_Column>& columns = Topic_Columns(which);
    for (size_t c = 1; c < columns.size(); ++c)
        if (!columns[c].attribute)
            table.Set_Cell(static_cast<int>(c), r, columns[c].not_stored_value);
}

}  // namespace

std::string Topics_To_Csv(const Table& table, Topic_Table which)
{
    const std::vector<int> cols = Stored_Columns(which);
    // Only rows up to the first blank topic are exported; rows below it are not.
    Cell_Block block = Copy_Block(table, cols, 1, Listed_Rows(table));
    block.insert(block.begin(), Attribute_Names(which));
    return To_Delimited(block, ',', "\r\n");
}

void Topics_From_Csv(std::string_view text, const std::string& name, Topic_Table which,
                     Table& table)
{
    if (text.starts_with(Byte_Order_Mark)) text.remove_prefix(Byte_Order_Mark.size());
    const Cell_Block block = Parse_Delimited(text, ',');
    const std::vector<int> cols =
        Header_Columns(block.empty() ? std::vector<std::string>{} : block.front(), name, which);
    // The first parsed line is the header, so the data rows are one fewer. The max keeps the count
    // at zero or above.
    const int rows = std::max(static_cast<int>(block.size()) - 1, 0);
    // Row 0 is the header row, so the table holds Rows() - 1 data rows; for a table from
    // Make_Topic_Table that is 1024.
    if (rows > table.Rows() - 1)
        throw Csv_Error(4857, {name, std::to_string(rows), std::to_string(table.Rows() - 1)});
    // Works on a copy so that any throw in Fill_Row leaves `table` untouched; the copy is moved in
    // only at the end.
    Table filled = table;
    filled.Blank_All_Rows();
    for (int r = 1; r <= rows; ++r) Fill_Row(filled, which, r, block[r], cols, name);
    table = std::move(filled);
}
