#pragma once
// The application settings kept in Quorvex.xml beside the executable.
#include <optional>
#include <string>
#include <string_view>

struct AppSettings {
    std::string Active_Project_Name;
    std::string Last_IP_Address = "192.168.2.205";
    std::string Language_Name = "English";
    bool enable_internet = false;
    bool enable_update = false;
    bool enable_jump_field_tables = false;
    bool Double_Click_Auto_Size = false;
};

// Reads the settings file; each value falls back to its own default. A missing file gives all
// defaults. A file that is not well-formed XML also gives all defaults, and is first kept beside
// itself as <path>.bad so the next save does not destroy what the user had.
AppSettings Load_Setting(const std::string& path);

// Reads the settings like Load_Setting but never touches the file system: for tools that only
// need the configurator's language and must leave its folder as it is.
AppSettings Peek_Setting(const std::string& path);

// The settings in the text of a settings file; nothing when the text is not well-formed XML.
std::optional<AppSettings> Parse_Settings(std::string_view bytes);

// The whole text of the settings file for these values.
std::string Settings_Text(const AppSettings& settings);

// Writes the whole settings file; throws FileError when it cannot be written.
void Save_Setting(const AppSettings& settings, const std::string& path);
