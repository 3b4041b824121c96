/*
 * Walks every generated number field and octet field, compares each stored text with what
 * Device_Number sends, and keeps the fields where the two differ. Octet groups are skipped as a
 * whole when Octets_Used says they are not sent. The result is sorted by parameter so the report
 * follows the parameter order.
 */
#include "image/DeviceValueChanges.h"

#include "common/TextRules.h"
#include "image/NumberFields.h"
#include "texts/TextCatalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

using namespace image;

// Catalogue numbers of the two message texts that Device_Value_Change_Text fills in.
constexpr int Text_Not_A_Number = 4913;
constexpr int Text_Out_Of_Range = 4914;

Par Par_Named(std::string_view key)
{
    // Linear search over all parameters; an unknown key means the field tables and the parameter
    // list disagree, hence logic_error.
    for (Par p : All_Parameters())
        if (key == Info(p).name) return p;
    throw std::logic_error("no parameter named " + std::string(key));
}

bool Blank(std::string_view text) { return Trim_Text(text).empty(); }

// What the device gets differs from the number the text says.
bool Changed(int32_t number, const Number_Field& field, uint32_t device)
{
    // A direction field counts as changed for any number other than 0 or 1, whatever the device
    // value is.
    if (field.use == Number_Use::Direction) return number != 0 && number != 1;
    // Both widen to int64, so -1 against a device value of 4294967295 compares unequal instead of
    // being converted to the same unsigned value.
    return static_cast<int64_t>(number) != static_cast<int64_t>(device);
}

void Look_At(const ParameterSet& set, const Number_Field& field,
             std::vector<Device_Value_Change>& changes)
{
    Par p = Par_Named(field.key);
    std::string text = set.Stored(p);
    if (Blank(text)) return;
    const std::optional<int32_t> number = Whole_Number(text);
    const uint32_t device = Device_Number(text, field);
    // A text that is no whole number is always recorded, with the flag set.
    if (!number || Changed(*number, field, device))
        changes.push_back({p, std::move(text), device, !number});
}

void Look_At(const ParameterSet& set, const Octet_Field& field,
             std::vector<Device_Value_Change>& changes)
{
    if (!Octets_Used(field, [&](const char* key) { return set.Stored(Par_Named(key)); }))
        return;
    for (int i = 0; i < 4; ++i) {
        const std::string key = Octet_Key(field, i);
        Look_At(set, Octet(field, i, key), changes);
    }
}

}  // namespace

std::vector<Device_Value_Change> Device_Value_Changes(const ParameterSet& set)
{
    std::vector<Device_Value_Change> changes;
    for (const Number_Field& field : pargen::Number_Fields) Look_At(set, field, changes);
    for (const Octet_Field& field : pargen::Octet_Fields) Look_At(set, field, changes);
    // Stable, so entries for the same parameter keep the order they were found in.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const auto& a, const auto& b) { return a.field < b.field; });
    return changes;
}

std::string Device_Value_Change_Text(const Device_Value_Change& change, const std::string& name)
{
    return Filled_Text(change.not_a_number ? Text_Not_A_Number : Text_Out_Of_Range,
                       {name, change.text, std::to_string(change.device_value)});
}
