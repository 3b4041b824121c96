#include "image/DeviceValueChanges.h"

#include "common/TextRules.h"
#include "image/NumberFields.h"
#include "texts/TextCatalogue.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

using namespace image;

constexpr int Text_Not_A_Number = 4913;
constexpr int Text_Out_Of_Range = 4914;

Par Par_Named(std::string_view key)
{
    for (Par p : All_Parameters())
        if (key == Info(p).name) return p;
    throw std::logic_error("no parameter named " + std::string(key));
}

bool Blank(std::string_view text) { return Trim_Text(text).empty(); }

// What the device gets differs from what the text says.
bool Changed(std::string_view text, const Number_Field& field, uint32_t device)
{
    int64_t n = Text_To_Int(text, 0);
    if (field.use == Number_Use::Direction) return n != 0 && n != 1;
    return n != static_cast<int64_t>(device);
}

void Look_At(const ParameterSet& set, const Number_Field& field,
             std::vector<Device_Value_Change>& changes)
{
    Par p = Par_Named(field.key);
    std::string text = set.Stored(p);
    if (Blank(text)) return;
    // A text that reads as no number gives each default back; a number gives itself twice.
    bool not_a_number = Text_To_Int(text, 0) != Text_To_Int(text, 1);
    uint32_t device = Device_Number(text, field);
    if (not_a_number || Changed(text, field, device))
        changes.push_back({p, std::move(text), device, not_a_number});
}

void Look_At(const ParameterSet& set, const Octet_Field& field,
             std::vector<Device_Value_Change>& changes)
{
    if (field.switch_key && set.Stored(Par_Named(field.switch_key)) != "1") return;
    for (int i = 0; i < 4; ++i) {
        std::string key = field.prefix + std::to_string(i + 1);
        Look_At(set, Number_Field{key.c_str(), field.defs[i], 1}, changes);
    }
}

}  // namespace

std::vector<Device_Value_Change> Device_Value_Changes(const ParameterSet& set)
{
    std::vector<Device_Value_Change> changes;
    for (const Number_Field& field : pargen::Number_Fields) Look_At(set, field, changes);
    for (const Octet_Field& field : pargen::Octet_Fields) Look_At(set, field, changes);
    std::stable_sort(changes.begin(), changes.end(),
                     [](const auto& a, const auto& b) { return a.field < b.field; });
    return changes;
}

std::string Device_Value_Change_Text(const Device_Value_Change& change, const std::string& name)
{
    return Filled_Text(change.not_a_number ? Text_Not_A_Number : Text_Out_Of_Range,
                       {name, change.text, std::to_string(change.device_value)});
}
