#include "image/TopicReader.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/TextRules.h"
#include "common/XmlDocument.h"
#include "image/ImageLayout.h"
#include "texts/TextCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int Publish_Text = 4845;
constexpr int Subscribe_Text = 4846;

struct RowContext {
    const std::string& path;
    int table_text;  // the table's name in messages: "publish" or "subscribe"
    size_t row;      // counted from 1
};

// A view of the parsed value; rows are read while their document lives.
std::string_view Attribute(pugi::xml_node row, const char* name) { return row.attribute(name).value(); }

bool Is_Ticked(pugi::xml_node row, const char* name)
{
    std::string_view v = Attribute(row, name);
    return v.size() == 1 && (v[0] == 'Y' || v[0] == 'y');
}

uint32_t Number(pugi::xml_node row, const char* name, int32_t def)
{
    return static_cast<uint32_t>(Text_To_Int(Attribute(row, name), def));
}

// QoS has no default: a row without a readable one would silently get a QoS the user never
// chose, so the compilation stops instead.
int32_t Required_QoS(pugi::xml_node row, const RowContext& where)
{
    std::string_view text = Attribute(row, "QoS");
    if (const std::optional<int32_t> qos = Whole_Number(text)) return *qos;
    const std::string row_number = std::to_string(where.row);
    if (!row.attribute("QoS"))
        throw FileError(Filled_Text(4843, {where.path, Text(where.table_text), row_number}));
    throw FileError(Filled_Text(4842, {where.path, Text(where.table_text), row_number, text}));
}

pugi::xml_node Required_List(pugi::xml_node root, const char* name, const std::string& path)
{
    if (pugi::xml_node list = Child_Element(root, name)) return list;
    throw FileError(Filled_Text(4844, {path, name}));
}

// Rows count by position among the list's elements; comments or stray text are not rows.
template <typename Visit>
void For_Each_Row(pugi::xml_node list, size_t limit, Visit visit)
{
    size_t i = 0;
    for (pugi::xml_node row = list.first_child(); row && i < limit; row = row.next_sibling())
        if (row.type() == pugi::node_element) visit(row, i++);
}

size_t Row_Count(pugi::xml_node list)
{
    size_t n = 0;
    for (pugi::xml_node row = list.first_child(); row; row = row.next_sibling())
        if (row.type() == pugi::node_element) ++n;
    return n;
}

TMQTT_Publish_Data Read_Publish_Row(pugi::xml_node row, bool full, const RowContext& where)
{
    TMQTT_Publish_Data p;
    p.Publish_Topic.CString = Strip_Line_Breaks(Attribute(row, "Topic"));
    p.Retained = Is_Ticked(row, "Retained") ? 1 : 0;
    p.QoS = Required_QoS(row, where);
    p.Options = (Is_Ticked(row, "OnChange") ? image::Publish_On_Change : 0) |
                (Is_Ticked(row, "OnCMD") ? image::Publish_On_Command : 0) |
                (Is_Ticked(row, "OnTimer") ? image::Publish_On_Timer : 0);
    if (p.Options & image::Publish_On_Timer)
        p.Timer = static_cast<uint32_t>(Text_To_Int(Trim_Text(Attribute(row, "Time")), 0));
    if (full) {
        p.Type_Data = Data_Type_Code(Attribute(row, "DataType"));
        p.Length = static_cast<uint16_t>(Number(row, "Dimension", 4));
        p.Position = Number(row, "Position", 0);
    }
    p.Output_Template = Strip_Line_Breaks(Attribute(row, "Template"));
    p.Description = std::string(Attribute(row, "Mnemonic"));
    return p;
}

void Read_Subscribe_Row(pugi::xml_node row, bool full, const RowContext& where, TMQTT& m)
{
    TMQTTString filter;
    filter.CString = Strip_Line_Breaks(Attribute(row, "Topic"));
    int32_t qos = Required_QoS(row, where);
    TMQTT_Subscribe_Data s;
    if (full) {
        s.Type_SubData = Data_Type_Code(Attribute(row, "DataType"));
        s.Length = Number(row, "Dimension", 4);
        s.Position = Number(row, "Position", 0);
    }
    // Incoming payloads are matched against the template as typed, line breaks included.
    s.Input_Template = std::string(Attribute(row, "Template"));
    m.Topic_Filters.push_back(std::move(filter));
    m.Topic_Filter_QoS.push_back(qos);
    m.Subscribe_Data.push_back(std::move(s));
}

void Read_Lists(TMQTT& mqtt, pugi::xml_node root, const std::string& path)
{
    const bool full = mqtt.Mode != 0;

    pugi::xml_node publish = Required_List(root, "MQTT_Publish", path);
    mqtt.Publish_Data.reserve(Row_Count(publish));
    For_Each_Row(publish, SIZE_MAX, [&](pugi::xml_node row, size_t i) {
        mqtt.Publish_Data.push_back(Read_Publish_Row(row, full, {path, Publish_Text, i + 1}));
    });

    pugi::xml_node subscribe = Required_List(root, "MQTT_Subscribe", path);
    // Without a parameter file the device knows a single subscription only.
    size_t n = full ? SIZE_MAX : 1;
    For_Each_Row(subscribe, n, [&](pugi::xml_node row, size_t i) {
        Read_Subscribe_Row(row, full, {path, Subscribe_Text, i + 1}, mqtt);
    });
}

}  // namespace

uint16_t Data_Type_Code(std::string_view text)
{
    std::string word = Trim_Text(text);
    for (char& c : word)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (word == "INT") return 1;
    if (word == "FLOAT") return 2;
    if (word == "BASE64") return 3;
    return 0;  // "STRING" and every unknown word
}

std::string Strip_Line_Breaks(std::string_view text)
{
    // Topics and templates seldom hold a line break; those that do not are copied whole.
    if (std::memchr(text.data(), '\r', text.size()) == nullptr &&
        std::memchr(text.data(), '\n', text.size()) == nullptr)
        return std::string(text);
    std::string out(text);
    out.erase(std::remove_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }),
              out.end());
    return out;
}

void Read_Topics(TMQTT& mqtt, const std::string& path)
{
    if (!Project_File_Present(path)) return;
    XmlDocument doc;
    doc.Load_File(path);
    Read_Lists(mqtt, doc.Root(), path);
}
