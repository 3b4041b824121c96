// Any bytes as a topic CSV file, imported into the publish and the subscribe table. What an
// import accepts must come back unchanged through an export and a second import; the same bytes
// pasted into a table as a spreadsheet block must never touch a cell outside it.
#include "common/BlockPaste.h"
#include "common/FileError.h"
#include "topics/TopicCsv.h"
#include "topics/TopicTables.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Same_Data(const Table& a, const Table& b)
{
    for (int r = 1; r < a.Rows(); ++r)
        for (int c = 0; c < a.Columns(); ++c)
            if (a.Cell(c, r) != b.Cell(c, r)) return false;
    return true;
}

void Round_Trip(std::string_view text, Topic_Table which)
{
    Table table = Make_Topic_Table(which);
    try {
        Topics_From_Csv(text, "fuzz.csv", which, table);
    } catch (const FileError&) {
        return;
    }
    Table again = Make_Topic_Table(which);
    Topics_From_Csv(Topics_To_Csv(table, which), "again.csv", which, again);
    // Only the listed rows travel: compare the tables cut at the first blank topic.
    Table cut = Make_Topic_Table(which);
    for (int r = 1; r <= Listed_Rows(table); ++r)
        for (int c = 1; c < table.Columns(); ++c) cut.Set_Cell(c, r, table.Cell(c, r));
    if (!Same_Data(cut, again)) std::abort();
}

void Paste(std::string_view text)
{
    Table table = Make_Topic_Table(Topic_Table::Publish);
    Block_Paste_Report report = Paste_Block(table, {9, 1020}, Parse_Delimited(text, '\t'));
    for (int r = 1; r < 1020; ++r)
        for (int c = 1; c < table.Columns(); ++c)
            if (!table.Cell(c, r).empty()) std::abort();
    if (report.last_row >= report.first_row && (report.first_row < 1020 || report.last_row > 1024))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Round_Trip(text, Topic_Table::Publish);
    Round_Trip(text, Topic_Table::Subscribe);
    Paste(text);
    return 0;
}
