/*
 * Reads and writes DMX_Default_Values.xml and builds the editor's channel table. Row 0 of the
 * table holds the headers and rows 1 to the channel count hold one channel each. File rows are
 * counted only among element children of the root, so a comment between Row elements shifts
 * nothing. Values are checked as whole numbers from 0 to 255, and the whole file is written again
 * on save.
 */
#include "dmx/DmxTable.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/TextRules.h"
#include "common/XmlDocument.h"
#include "common/XmlSafeText.h"
#include "texts/TextCatalogue.h"

namespace {

const char* Root_Name = "DMX_Default_Values";
const char* Version_Comment = "SW_VERSION = 1.000";
constexpr int Header_Texts[] = {3706, 3707, 3708};
constexpr int Hint_Texts[] = {3709, 3710};
constexpr int Text_Error_Row = 3711;
constexpr int Text_Bad_Value = 3712;

// Rows count by position among the root's elements, as the image compiler counts them.
template <typename Visit>
int For_Each_Row(pugi::xml_node root, Visit visit)
{
    int i = 0;
    // Only element nodes move the index. Comments and text between rows are skipped.
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling())
        if (row.type() == pugi::node_element) visit(row, i++);
    return i;
}

}  // namespace

int Read_DMX_Channels(const std::string& pargen_path)
{
    if (!Project_File_Present(pargen_path)) return DMX_Max_Channels;
    XmlDocument doc;
    doc.Load_File(pargen_path);
    pugi::xml_node element = Child_Element(doc.Root(), "DMX_Num_Channels");
    // Text_To_Int falls back to 512 for text that is no number. The range test then turns "0" or
    // "600" into 512 as well.
    const int n = element ? Text_To_Int(Node_Text(element), DMX_Max_Channels) : DMX_Max_Channels;
    return n >= 1 && n <= DMX_Max_Channels ? n : DMX_Max_Channels;
}

Table Make_DMX_Table(int channels)
{
    // One row more than the channels, for the header row 0.
    Table table(channels + 1, {{Column_Kind::Label}, {Column_Kind::Text}, {Column_Kind::Text}});
    table.Number_Rows();
    for (int r = 1; r <= channels; ++r) table.Set_Cell(DMX_Value_Col, r, "0");
    return table;
}

void Set_DMX_Headers(Table& table)
{
    for (int c = 0; c < 3; ++c) table.Set_Cell(c, 0, Text(Header_Texts[c]));
}

std::vector<std::string> DMX_Hints() { return {Text(Hint_Texts[0]), Text(Hint_Texts[1])}; }

int Load_DMX_Values(const std::string& path, Table& table)
{
    // The reset comes first, so rows a short file never reaches keep "0" and no mnemonic.
    for (int r = 1; r < table.Rows(); ++r) {
        table.Set_Cell(DMX_Value_Col, r, "0");
        table.Set_Cell(DMX_Mnemonic_Col, r, "");
    }
    if (!Project_File_Present(path)) return 0;
    XmlDocument doc;
    doc.Load_File(path);
    return For_Each_Row(doc.Root(), [&](pugi::xml_node row, int i) {
        // File rows past the table are still counted in the result but are not stored.
        if (i + 1 >= table.Rows()) return;
        // Without a Default_Value attribute the row keeps "0". A missing Mnemonic reads as an
        // empty string, as pugixml gives for an absent attribute.
        if (pugi::xml_attribute value = row.attribute("Default_Value"))
            table.Set_Cell(DMX_Value_Col, i + 1, value.value());
        table.Set_Cell(DMX_Mnemonic_Col, i + 1, row.attribute("Mnemonic").value());
    });
}

bool Rows_Beyond_Hold_Data(const std::string& path, int channels)
{
    // A file that is there but cannot be read throws: saving over it would lose it unseen.
    if (!Project_File_Present(path)) return false;
    try {
        XmlDocument doc;
        doc.Load_File(path);
        bool data = false;
        For_Each_Row(doc.Root(), [&](pugi::xml_node row, int i) {
            pugi::xml_attribute value = row.attribute("Default_Value");
            // i counts from 0, so i >= channels means the file row has no table row. A row with no
            // Default_Value holds no data unless it has a mnemonic.
            if (i >= channels && ((value && std::string_view(value.value()) != "0") ||
                                  *row.attribute("Mnemonic").value()))
                data = true;
        });
        return data;
    } catch (const FileError&) {
        // An unreadable file counts as holding data, so the caller keeps a backup before
        // overwriting it.
        return true;
    }
}

std::optional<int> First_Bad_DMX_Row(const Table& table)
{
    for (int r = 1; r < table.Rows(); ++r) {
        // The -1 fallback makes text that is no number fail as well. For example, "abc" gives -1
        // and "300" is above 255; both return their row.
        const int value = Text_To_Int(table.Cell(DMX_Value_Col, r), -1);
        if (value < 0 || value > 255) return r;
    }
    return std::nullopt;
}

std::string DMX_Error_Message(int row)
{
    return Text(Text_Error_Row) + std::to_string(row) + Text(Text_Bad_Value);
}

std::string DMX_Values_Document(const Table& table)
{
    XmlDocument doc;
    pugi::xml_node root = doc.Reset(Root_Name);
    doc.Append_Comment(Version_Comment);
    // Only the table's rows are written, so file rows beyond the channel count are dropped here.
    for (int r = 1; r < table.Rows(); ++r) {
        pugi::xml_node row = root.append_child("Row");
        row.append_attribute("Default_Value")
            .set_value(Xml_Safe_Text(table.Cell(DMX_Value_Col, r)).c_str());
        row.append_attribute("Mnemonic")
            .set_value(Xml_Safe_Text(table.Cell(DMX_Mnemonic_Col, r)).c_str());
    }
    return doc.To_String();
}

void Save_DMX_Values(const std::string& path, const Table& table)
{
    Write_File_Replacing(path, DMX_Values_Document(table));
}
