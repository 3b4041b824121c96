#pragma once
// The shared text rules every check and reader applies to typed or stored texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Removes leading and trailing characters whose code is 32 or less.
std::string Trim_Text(std::string_view text);

// The whole number the text denotes, or nothing when it denotes none. Accepts blanks (code 32
// only) before one optional sign, then decimal digits within the signed 32-bit range or a
// hexadecimal number introduced by "$", "x", "X", "0x" or "0X" with at most 8 significant digits
// taken as a 32-bit pattern; nothing may follow.
std::optional<int32_t> Whole_Number(std::string_view text);
// The same, with `def` standing in for a text that denotes no whole number.
int32_t Text_To_Int(std::string_view text, int32_t def);

struct IPAddressParts {
    bool valid = false;
    std::array<std::string, 4> parts;  // trimmed, otherwise as typed
};

// Splits a dotted IPv4 text at its first three dots; valid when each part is a number 0..255.
IPAddressParts Split_IP_Address(std::string_view text);
