/*
 * Describes the columns of the publish and subscribe tables in two fixed lists, and builds tables
 * and texts from them. Each entry gives the catalogue texts for header and hint, the cell editor
 * kind and its items, whether the column is shown, and either the file attribute or the fixed
 * value of a column that is never stored. The index of an entry is its table column. The file and
 * CSV code also read these lists, while Column_Numbers holds indices written by hand that must
 * match the entries' positions.
 */
#include "topics/TopicTables.h"

#include "common/TextRules.h"
#include "texts/TextCatalogue.h"

namespace {

using K = Column_Kind;

const std::vector<std::string> QoS_Items = {"0", "1", "2"};
const std::vector<std::string> Type_Items = {"Int", "Float", "String", "Base64"};
const std::vector<std::string> Template_Items = {"$VALUE$"};

// Eighteen columns, 0 to 17; Template is column 9, OnTimer column 12 and Time column 13, as in
// Column_Numbers.
const std::vector<Topic_Column> Publish_Columns = {
    {714, 0, K::Label, {}, true, nullptr, nullptr},
    {715, 719, K::Text, {}, true, "Topic", nullptr},
    {716, 720, K::Check_Box, {}, true, "Retained", nullptr},
    {717, 721, K::List, QoS_Items, true, "QoS", nullptr},
    {737, 740, K::List, Type_Items, true, "DataType", nullptr},
    {738, 741, K::Text, {}, true, "Dimension", nullptr},
    {739, 742, K::Text, {}, true, "Position", nullptr},
    {762, 764, K::Text, {}, false, "IPAddress", nullptr},
    {763, 765, K::Text, {}, false, "InputTemplate", nullptr},
    {735, 736, K::Text_Or_List, Template_Items, true, "Template", nullptr},
    {781, 782, K::Check_Box, {}, true, "OnChange", nullptr},
    {783, 786, K::Check_Box, {}, true, "OnCMD", nullptr},
    {784, 787, K::Check_Box, {}, true, "OnTimer", nullptr},
    {785, 788, K::Text, {}, true, "Time", nullptr},
    // The DALI channel list of sibling models; it has no items in this product.
    {790, 791, K::List, {}, false, nullptr, ""},
    {793, 795, K::Check_Box, {}, false, nullptr, "N"},
    {794, 796, K::Check_Box, {}, false, nullptr, "N"},
    {718, 722, K::Text, {}, true, "Mnemonic", nullptr},
};

// Fifteen columns, 0 to 14; Template is column 11. Retained is hidden here but still stored.
const std::vector<Topic_Column> Subscribe_Columns = {
    {724, 0, K::Label, {}, true, nullptr, nullptr},
    {725, 729, K::Text, {}, true, "Topic", nullptr},
    {726, 730, K::Check_Box, {}, false, "Retained", nullptr},
    {727, 731, K::List, QoS_Items, true, "QoS", nullptr},
    {743, 747, K::List, Type_Items, true, "DataType", nullptr},
    {744, 748, K::Text, {}, true, "Dimension", nullptr},
    {745, 749, K::Text, {}, true, "Position", nullptr},
    {766, 770, K::Text, {}, false, "IPAddress", nullptr},
    {767, 771, K::Text, {}, false, "Port", nullptr},
    {768, 772, K::List, {"TCP", "UDP"}, false, "EthType", nullptr},
    {769, 773, K::Text, {}, false, "InputTemplate", nullptr},
    {746, 750, K::Text_Or_List, Template_Items, true, "Template", nullptr},
    {793, 797, K::Check_Box, {}, false, nullptr, "N"},
    {794, 798, K::Check_Box, {}, false, nullptr, "N"},
    {728, 732, K::Text, {}, true, "Mnemonic", nullptr},
};

}  // namespace

const std::vector<Topic_Column>& Topic_Columns(Topic_Table which)
{
    return which == Topic_Table::Publish ? Publish_Columns : Subscribe_Columns;
}

Topic_Column_Numbers Column_Numbers(Topic_Table which)
{
    // The designated initializers leave topic, data_type, dimension and position at 1, 4, 5 and 6,
    // which match both lists.
    if (which == Topic_Table::Publish) return {.template_col = 9, .on_timer = 12, .time = 13};
    // Subscribe has no OnTimer or Time, and 0 marks that; column 0 is the row-number column.
    return {.template_col = 11, .on_timer = 0, .time = 0};
}

Table Make_Topic_Table(Topic_Table which)
{
    std::vector<Column_Spec> specs;
    for (const Topic_Column& c : Topic_Columns(which)) specs.push_back({c.kind, c.items, c.shown});
    // One row more than Topic_Rows, because row 0 holds the headers.
    Table table(Topic_Rows + 1, std::move(specs));
    table.Number_Rows();
    return table;
}

int Listed_Rows(const Table& table)
{
    int r = 1;
    while (r < table.Rows() && !Trim_Text(table.Cell(1, r)).empty()) ++r;
    return r - 1;
}

void Set_Topic_Headers(Table& table, Topic_Table which)
{
    const std::vector<Topic_Column>& columns = Topic_Columns(which);
    // Starts at 0, so the row-number column gets its header too.
    for (size_t c = 0; c < columns.size(); ++c)
        table.Set_Cell(static_cast<int>(c), 0, Text(columns[c].header_text));
}

std::vector<std::string> Topic_Hints(Topic_Table which)
{
    std::vector<std::string> hints;
    const std::vector<Topic_Column>& columns = Topic_Columns(which);
    // Starts at 1, so element i holds the hint of column i + 1; column 0 has no hint text.
    for (size_t c = 1; c < columns.size(); ++c) hints.push_back(Text(columns[c].hint_text));
    return hints;
}
