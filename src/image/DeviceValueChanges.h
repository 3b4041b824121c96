#pragma once
// Values that reach the device other than they read: a text that is no whole number gives way
// to the field's default, and a number too wide for its field loses its high-order bytes. The
// image keeps these rules, because the device and stored projects rely on them; these are the
// cases the engineer is told about before saving or in `check`.
#include "params/ParameterSet.h"

#include <cstdint>
#include <string>
#include <vector>

struct Device_Value_Change {
    Par field;
    std::string text;       // as the file stores it
    uint32_t device_value;  // what the device receives
    bool not_a_number;      // true: the default stands in; false: the number was cut
    bool operator==(const Device_Value_Change&) const = default;
};

// The changes the compiler would make to `set` saved as it is, in file order. A blank field
// takes its default without a word: that is what blank means. A gateway or DNS server that is
// switched off is not sent at all, so its octets are not looked at.
std::vector<Device_Value_Change> Device_Value_Changes(const ParameterSet& set);

// One line, in the configurator's language, naming the field as `name`:
// Server Port: "8883x" is not a whole number; the device gets 1883.
std::string Device_Value_Change_Text(const Device_Value_Change& change, const std::string& name);
