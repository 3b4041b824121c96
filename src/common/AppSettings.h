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

// Why a settings file that is there gave no settings, and where what it held is now.
struct Settings_Trouble {
    std::string cause;    // complete, naming the file
    std::string kept_as;  // the copy or the moved original; empty when the original stays
                          // where it is, untouched, and no save will replace it
};

struct Loaded_Settings {
    AppSettings settings;
    std::optional<Settings_Trouble> trouble;  // set only when a file was there and gave nothing
};

// Reads the settings file; each value falls back to its own default. A missing file gives all
// defaults. A file that is there but gives no settings also gives all defaults, and is first kept
// so that the next save does not destroy what the user had: one that is not well-formed XML is
// copied to <path>.bad; one that cannot be read at all (no permission, a folder, a named pipe, a
// device, a link that leads nowhere) is moved to <path>.bad. When that move fails, it stays
// where it is and Save_Setting refuses to replace it. `trouble` tells which, for the user.
Loaded_Settings Load_Setting_With_Trouble(const std::string& path);

// Load_Setting_With_Trouble for callers that need only the values.
AppSettings Load_Setting(const std::string& path);

// Reads the settings like Load_Setting but never touches the file system: for tools that only
// need the configurator's language and must leave its folder as it is.
AppSettings Peek_Setting(const std::string& path);

// The settings in the text of a settings file; nothing when the text is not well-formed XML.
std::optional<AppSettings> Parse_Settings(std::string_view bytes);

// The whole text of the settings file for these values.
std::string Settings_Text(const AppSettings& settings);

// Writes the whole settings file; throws FileError when it cannot be written, or when something
// that cannot be read stands at `path`: what the user had is never replaced unseen.
void Save_Setting(const AppSettings& settings, const std::string& path);
