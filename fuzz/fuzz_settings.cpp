// Any bytes as the settings file. Whatever was read must come back unchanged through a save.
#include "common/AppSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Compares the seven fields the settings text carries, one by one.
bool Same(const AppSettings& a, const AppSettings& b)
{
    return a.Active_Project_Name == b.Active_Project_Name && a.Last_IP_Address == b.Last_IP_Address &&
           a.Language_Name == b.Language_Name && a.enable_internet == b.enable_internet &&
           a.enable_update == b.enable_update && a.enable_jump_field_tables == b.enable_jump_field_tables &&
           a.Double_Click_Auto_Size == b.Double_Click_Auto_Size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Input the parser refuses is allowed; only what it accepts must survive the round trip.
    std::optional<AppSettings> s = Parse_Settings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!s) return 0;
    // The text written for the parsed settings has to parse again and give back every field
    // unchanged.
    std::optional<AppSettings> again = Parse_Settings(Settings_Text(*s));
    if (!again || !Same(*s, *again)) std::abort();
    return 0;
}
