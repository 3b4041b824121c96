/*
 * Number reading goes through Whole_Number, which picks decimal or hexadecimal by prefix;
 * Text_To_Int and the IPv4 split build on it, and trimming treats every control byte as blank.
 */
#include "common/TextRules.h"

namespace {

// Unsigned so that UTF-8 bytes of 128 and above never count as blank.
bool Is_Blank(char c) { return static_cast<unsigned char>(c) <= 32; }

int Hex_Digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads hexadecimal digits to the end of the text; false on any other character or more than
// eight digits after leading zeros.
bool Read_Hex(std::string_view digits, uint32_t& value)
{
    if (digits.empty()) return false;
    int significant = 0;
    value = 0;
    for (char c : digits) {
        int d = Hex_Digit(c);
        if (d < 0) return false;
        // Leading zeros are skipped before counting, so "000000001F" has 2 significant digits.
        if (value == 0 && d == 0) continue;
        if (++significant > 8) return false;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    return true;
}

// Reads decimal digits to the end of the text into a magnitude that may reach 2^31.
bool Read_Decimal(std::string_view digits, int64_t& value)
{
    if (digits.empty()) return false;
    value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // The bound is 2^31 so that "-2147483648" can still be read; the caller rejects it without
        // the minus sign.
        if (value > 2147483648LL) return false;
    }
    return true;
}

}  // namespace

std::string Trim_Text(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && Is_Blank(text[b])) ++b;
    while (e > b && Is_Blank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::optional<int32_t> Whole_Number(std::string_view text)
{
    // Only spaces are skipped here, unlike Trim_Text, and nothing may follow the number.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string_view rest = text.substr(i);

    size_t prefix = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;

    if (prefix > 0) {
        uint32_t pattern;
        if (!Read_Hex(rest.substr(prefix), pattern)) return std::nullopt;
        // A negative hexadecimal number is the two's complement of its pattern: "-$1" and
        // "$FFFFFFFF" both give -1.
        if (negative) pattern = 0u - pattern;
        return static_cast<int32_t>(pattern);
    }
    int64_t magnitude;
    if (!Read_Decimal(rest, magnitude)) return std::nullopt;
    int64_t value = negative ? -magnitude : magnitude;
    // Rejects 2147483648 without a minus sign, which Read_Decimal still let through.
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t Text_To_Int(std::string_view text, int32_t def) { return Whole_Number(text).value_or(def); }

IPAddressParts Split_IP_Address(std::string_view text)
{
    IPAddressParts result;
    std::string s = Trim_Text(text);
    for (int k = 0; k < 3; ++k) {
        size_t dot = s.find('.');
        // With fewer than three dots the result stays invalid, keeping the parts read so far.
        if (dot == std::string::npos) return result;
        result.parts[k] = Trim_Text(std::string_view(s).substr(0, dot));
        s = Trim_Text(std::string_view(s).substr(dot + 1));
    }
    result.parts[3] = s;
    result.valid = true;
    for (const std::string& part : result.parts) {
        // A part that is no number at all, or empty, gets 1000 and so fails the range check;
        // "1.2.3.4.5" leaves "4.5" as the last part and is invalid.
        int32_t v = Text_To_Int(part, 1000);
        if (v < 0 || v > 255) result.valid = false;
    }
    return result;
}
