#include "common/AppSettings.h"

#include "common/FileError.h"
#include "common/FileReader.h"
#include "common/FileTexts.h"
#include "common/FileWriter.h"
#include "common/XmlDocument.h"
#include "common/XmlSafeText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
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
// user may still want what was in it. Returns where the copy is; empty when it failed.
std::string Keep_Damaged_File(const std::string& path, const std::string& bytes)
{
    try {
        Write_File_Replacing(path + ".bad", bytes);
    } catch (const FileError&) {
        return std::string();
    }
    return path + ".bad";
}

// Moves what stands at `path` to <path>.bad: a file that cannot be read cannot be copied, but a
// rename needs no reading and keeps the thing itself, whatever it is. Returns where it went;
// empty when it could not be moved and so stays where it is.
std::string Move_Unreadable_File(const std::string& path)
{
    std::string bad = path + ".bad";
    return std::rename(path.c_str(), bad.c_str()) == 0 ? bad : std::string();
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

// What stands where the settings file belongs.
struct Settings_File {
    bool missing = false;
    std::string bytes;
    std::optional<std::string> unreadable;  // why, when something there cannot be read
};

bool Nothing_At(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

Settings_File Read_Settings_File(const std::string& path)
{
    Settings_File file;
    file.missing = Nothing_At(path);
    if (file.missing) return file;
    try {
        // Asked first, so what is no file (a named pipe, a device) is never even opened.
        if (Project_File_Present(path))
            file.bytes = Read_File(path);
        else
            file.missing = true;  // gone since it was looked at
    } catch (const FileError& e) {
        file.unreadable = e.what();
    }
    return file;
}

}  // namespace

Loaded_Settings Load_Setting_With_Trouble(const std::string& path)
{
    Settings_File file = Read_Settings_File(path);
    if (file.missing) return {};
    if (file.unreadable)
        return {AppSettings{}, Settings_Trouble{*file.unreadable, Move_Unreadable_File(path)}};
    if (std::optional<AppSettings> settings = Parse_Settings(file.bytes))
        return {*settings, std::nullopt};
    return {AppSettings{}, Settings_Trouble{File_Message(File_Text::Settings_Not_Xml, {path}),
                                            Keep_Damaged_File(path, file.bytes)}};
}

AppSettings Load_Setting(const std::string& path) { return Load_Setting_With_Trouble(path).settings; }

AppSettings Peek_Setting(const std::string& path)
{
    Settings_File file = Read_Settings_File(path);
    if (file.missing || file.unreadable) return AppSettings{};
    return Parse_Settings(file.bytes).value_or(AppSettings{});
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
    return doc.To_String();
}

void Save_Setting(const AppSettings& settings, const std::string& path)
{
    // Only an unreadable file that could not be moved aside at start-up is still there now.
    Settings_File file = Read_Settings_File(path);
    if (file.unreadable)
        throw FileError(File_Message(File_Text::Settings_Left_As_Is, {path, *file.unreadable}));
    Write_File_Replacing(path, Settings_Text(settings));
}
