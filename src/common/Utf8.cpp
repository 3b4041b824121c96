/*
 * UTF8_Sequence_Length is the one check: Valid_UTF8 walks a text sequence by sequence with it, and
 * UTF8_Code_Point expects a length it has returned.
 */
#include "common/Utf8.h"

size_t UTF8_Sequence_Length(std::string_view s)
{
    if (s.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // Checks the bounds first, so a sequence cut off by the end of the text gives 0.
    auto cont = [&](size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    unsigned char c = b(0);
    if (c < 0x80) return 1;
    // Leads 0xC0 and 0xC1 could only encode code points below 0x80, so they and lone continuation
    // bytes (0x80..0xBF) fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (c == 0xE0 && b(1) < 0xA0) return 0;  // overlong
        if (c == 0xED && b(1) > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (c == 0xF0 && b(1) < 0x90) return 0;  // overlong
        if (c == 0xF4 && b(1) > 0x8F) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}

char32_t UTF8_Code_Point(std::string_view s, size_t length)
{
    static constexpr unsigned char Lead_Mask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // Example: C3 A9 gives (0xC3 & 0x1F) << 6 | (0xA9 & 0x3F) = 0xC0 | 0x29 = U+00E9.
    char32_t c = static_cast<unsigned char>(s[0]) & Lead_Mask[length];
    for (size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return c;
}

bool Valid_UTF8(std::string_view s)
{
    // An empty text is valid; one bad sequence anywhere makes the whole text invalid.
    while (!s.empty()) {
        size_t n = UTF8_Sequence_Length(s);
        if (n == 0) return false;
        s.remove_prefix(n);
    }
    return true;
}

void Append_UTF8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
