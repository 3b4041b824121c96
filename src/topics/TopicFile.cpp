/*
 * Reads and writes the topic XML file, and reads the DMX direction from the project file, through
 * XmlDocument over pugixml. Loading blanks both tables, then copies each row element of the
 * publish and subscribe lists into table rows in document order. It counts every element, even
 * past the table's end. Saving builds a fresh document with both lists but fills only the one the
 * DMX direction selects, then hands the text to Write_File_Replacing.
 */
#include "topics/TopicFile.h"

#include "common/FileWriter.h"
#include "common/TextRules.h"
#include "common/XmlDocument.h"
#include "common/XmlSafeText.h"
#include "topics/TopicTables.h"

namespace {

const char* Root_Name = "MQTT_Set_Topic";
const char* Version_Comment = "SW_VERSION = 1.005";

Topic_Table Shown_Table(int DMX_Type)
{
    // Same rule as Topic_Editor::Shown: 1 selects subscribe, and any other value selects publish.
    return DMX_Type == 1 ? Topic_Table::Subscribe : Topic_Table::Publish;
}

void Fill_Row(Table& table, Topic_Table which, int r, pugi::xml_node row)
{
    const std::vector<Topic_Column>& columns = Topic_Columns(which);
    // Starts at column 1 so the row number in column 0 stays. A missing attribute reads as
    // pugixml's empty value, which gives an empty cell.
    for (size_t c = 1; c < columns.size(); ++c) {
        const Topic_Column& column = columns[c];
        table.Set_Cell(static_cast<int>(c), r,
                       column.attribute ? row.attribute(column.attribute).value()
                                        : column.not_stored_value);
    }
}

// Rows are the list's child elements in document order; comments and text between them are not.
template <typename Visit>
int For_Each_Row(pugi::xml_node list, Visit visit)
{
    int count = 0;
    for (pugi::xml_node row = list.first_child(); row; row = row.next_sibling())
        if (row.type() == pugi::node_element) visit(row, ++count);
    return count;
}

int Load_List(pugi::xml_node list, Table& table, Topic_Table which)
{
    return For_Each_Row(list, [&](pugi::xml_node row, int r) {
        // Elements beyond the table's last row are counted but not loaded. With 1025 rows (0 to
        // 1024), element 1025 is skipped.
        if (r < table.Rows()) Fill_Row(table, which, r, row);
    });
}

int Count_List(pugi::xml_node list)
{
    return For_Each_Row(list, [](pugi::xml_node, int) {});
}

void Save_List(pugi::xml_node list, const Table& table, Topic_Table which)
{
    const std::vector<Topic_Column>& columns = Topic_Columns(which);
    // Only rows up to the first blank topic are written; rows after it are dropped from the file.
    const int rows = Listed_Rows(table);
    for (int r = 1; r <= rows; ++r) {
        pugi::xml_node row = list.append_child("row");
        for (size_t c = 1; c < columns.size(); ++c)
            if (columns[c].attribute)
                row.append_attribute(columns[c].attribute)
                    .set_value(Xml_Safe_Text(table.Cell(static_cast<int>(c), r)).c_str());
    }
}

}  // namespace

int Read_DMX_Type(const std::string& pargen_path)
{
    if (!Project_File_Present(pargen_path)) return 1;
    XmlDocument doc;
    doc.Load_File(pargen_path);
    pugi::xml_node element = Child_Element(doc.Root(), "DMX_DMX");
    // A missing element or a text that is not a number gives the default 1.
    return element ? Text_To_Int(Node_Text(element), 1) : 1;
}

Topic_File_Rows Load_Topics(const std::string& path, Table& publish, Table& subscribe)
{
    publish.Blank_All_Rows();
    subscribe.Blank_All_Rows();
    if (!Project_File_Present(path)) return {};
    XmlDocument doc;
    doc.Load_File(path);
    pugi::xml_node root = doc.Root();
    Topic_File_Rows rows;
    rows.publish = Load_List(Child_Element(root, "MQTT_Publish"), publish, Topic_Table::Publish);
    rows.subscribe =
        Load_List(Child_Element(root, "MQTT_Subscribe"), subscribe, Topic_Table::Subscribe);
    return rows;
}

Topic_File_Rows Count_Topic_Rows(const std::string& path)
{
    if (!Project_File_Present(path)) return {};
    XmlDocument doc;
    doc.Load_File(path);
    pugi::xml_node root = doc.Root();
    return {Count_List(Child_Element(root, "MQTT_Publish")),
            Count_List(Child_Element(root, "MQTT_Subscribe"))};
}

std::string Topics_Document(const Table& publish, const Table& subscribe, int DMX_Type)
{
    XmlDocument doc;
    pugi::xml_node root = doc.Reset(Root_Name);
    doc.Append_Comment(Version_Comment);
    pugi::xml_node pub = root.append_child("MQTT_Publish");
    // The other list is still appended, empty, so the file always has both elements.
    if (Shown_Table(DMX_Type) == Topic_Table::Publish)
        Save_List(pub, publish, Topic_Table::Publish);
    pugi::xml_node sub = root.append_child("MQTT_Subscribe");
    if (Shown_Table(DMX_Type) == Topic_Table::Subscribe)
        Save_List(sub, subscribe, Topic_Table::Subscribe);
    return doc.To_String();
}

void Save_Topics(const std::string& path, const Table& publish, const Table& subscribe,
                 int DMX_Type)
{
    Write_File_Replacing(path, Topics_Document(publish, subscribe, DMX_Type));
}
