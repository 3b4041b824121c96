#include "app/AppSettings.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/XmlDocument.h"
#include "common/XmlSafeText.h"

#include <utility>

namespace {

// The text of root/group/name; `def` when the element is missing or holds more than text.
std::string Setting_Text(pugi::xml_node root, const char* group, const char* name,
                         const std::string& def)
{
    pugi::xml_node node = Child_Element(Child_Element(root, group), name);
    if (!node || !Holds_Only_Text(node)) return def;
    return Node_Text(node);
}

bool Setting_Switch(pugi::xml_node root, const char* name)
{
    return Setting_Text(root, "lastinternet", name, "0") == "1";
}

// Keeps a damaged settings file beside itself: the next save replaces the original, and the
// user may still want what was in it. A failed copy changes nothing else.
void Keep_Damaged_File(const std::string& path, const std::string& bytes)
{
    try {
        Write_File_Replacing(path + ".bad", bytes);
    } catch (const FileError&) {
    }
}

void Add_Setting(pugi::xml_node group, const char* name, const std::string& value)
{
    group.append_child(name).text().set(Xml_Safe_Text(value).c_str());
}

}  // namespace

std::optional<AppSettings> Parse_Settings(std::string_view bytes)
{
    XmlDocument doc;
    try {
        doc.Load_Text(bytes, "Quorvex.xml");
    } catch (const FileError&) {
        return std::nullopt;
    }
    pugi::xml_node root = doc.Root();
    const AppSettings defaults;
    AppSettings s;
    s.Active_Project_Name = Setting_Text(root, "lastproj", "projectname", defaults.Active_Project_Name);
    s.Last_IP_Address = Setting_Text(root, "lastipadd", "ipaddress", defaults.Last_IP_Address);
    s.Language_Name = Setting_Text(root, "lastlang", "language", defaults.Language_Name);
    s.enable_internet = Setting_Switch(root, "enable_internet");
    s.enable_update = Setting_Switch(root, "enable_update");
    s.enable_jump_field_tables = Setting_Switch(root, "enable_jump_field_tables");
    s.Double_Click_Auto_Size = Setting_Switch(root, "Double_Click_Auto_Size");
    return s;
}

namespace {

// The file's bytes and what they say; empty bytes when the file cannot be read.
std::pair<std::string, std::optional<AppSettings>> Read_Settings_File(const std::string& path)
{
    std::string bytes;
    try {
        bytes = Read_File(path);
    } catch (const FileError&) {
        return {std::string(), AppSettings{}};
    }
    std::optional<AppSettings> settings = Parse_Settings(bytes);
    return {std::move(bytes), std::move(settings)};
}

}  // namespace

AppSettings Load_Setting(const std::string& path)
{
    auto [bytes, settings] = Read_Settings_File(path);
    if (settings) return *settings;
    Keep_Damaged_File(path, bytes);
    return AppSettings{};
}

AppSettings Peek_Setting(const std::string& path)
{
    return Read_Settings_File(path).second.value_or(AppSettings{});
}

std::string Settings_Text(const AppSettings& settings)
{
    XmlDocument doc;
    pugi::xml_node root = doc.Reset("Conf_Settings");
    Add_Setting(root.append_child("lastproj"), "projectname", settings.Active_Project_Name);
    Add_Setting(root.append_child("lastipadd"), "ipaddress", settings.Last_IP_Address);
    Add_Setting(root.append_child("lastlang"), "language", settings.Language_Name);
    pugi::xml_node sw = root.append_child("lastinternet");
    Add_Setting(sw, "enable_internet", settings.enable_internet ? "1" : "0");
    Add_Setting(sw, "enable_update", settings.enable_update ? "1" : "0");
    Add_Setting(sw, "enable_jump_field_tables", settings.enable_jump_field_tables ? "1" : "0");
    Add_Setting(sw, "Double_Click_Auto_Size", settings.Double_Click_Auto_Size ? "1" : "0");
    // The writer leaves a carriage return in element text as it is, and every reader turns it
    // into a line feed; as a character reference it comes back unchanged. The settings file
    // holds no comments or instructions, so every raw CR here is element text.
    std::string text = doc.To_String();
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\r')
            out += "&#13;";
        else
            out += c;
    }
    return out;
}

void Save_Setting(const AppSettings& settings, const std::string& path)
{
    Write_File_Replacing(path, Settings_Text(settings));
}
