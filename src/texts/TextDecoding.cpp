/*
 * Picks an encoding from the leading mark or, lacking one, from whether the bytes pass as UTF-8,
 * and converts to UTF-8 one code point at a time through Append_UTF8. Split_Lines then cuts the
 * result into views that point into the decoded string, so that string must outlive them.
 */
#include "texts/TextDecoding.h"

#include "common/Utf8.h"

#include <cstdint>

namespace {

// Bytes 80..9F of Windows-1252; the five unassigned ones keep their C1 control code, as the
// Windows conversion does. A0..FF equal their Latin-1 code points.
constexpr char16_t Cp1252_High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte becomes exactly one code point, so this never fails: bytes 80..9F go through the
// table, byte 0x85 taking entry 5, and all others keep their own value.
std::string From_Cp1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes) {
        auto u = static_cast<unsigned char>(b);
        Append_UTF8(out, u >= 0x80 && u < 0xA0 ? Cp1252_High[u - 0x80] : u);
    }
    return out;
}

// Reads two bytes per unit in the chosen order and joins a high surrogate with the low one after
// it; a lone low surrogate, or a high one at the end or followed by anything else, makes the whole
// file undecodable.
std::optional<std::string> From_UTF16(std::string_view bytes, bool big_endian)
{
    if (bytes.size() % 2 != 0) return std::nullopt;
    auto unit = [&](size_t i) -> char16_t {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a);
    };
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); i += 2) {
        char16_t u = unit(i);
        if (u >= 0xDC00 && u <= 0xDFFF) return std::nullopt;
        if (u < 0xD800 || u > 0xDBFF) {
            Append_UTF8(out, u);
            continue;
        }
        if (i + 4 > bytes.size()) return std::nullopt;
        char16_t low = unit(i + 2);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        // For D83D then DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra step of 2 skips
        // the low unit.
        Append_UTF8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
    }
    return out;
}

bool Starts_With(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

bool Has_High_Byte(std::string_view bytes)
{
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80) return true;
    return false;
}

}  // namespace

std::optional<std::string> Decode_Text_File(std::string_view bytes)
{
    if (Starts_With(bytes, "\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        if (!Valid_UTF8(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    if (Starts_With(bytes, "\xFF\xFE")) return From_UTF16(bytes.substr(2), false);
    if (Starts_With(bytes, "\xFE\xFF")) return From_UTF16(bytes.substr(2), true);
    if (Has_High_Byte(bytes) && Valid_UTF8(bytes)) return std::string(bytes);
    return From_Cp1252(bytes);
}

std::vector<std::string_view> Split_Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // A CR directly followed by LF ends one line, so "a\r\nb" gives two lines, while "a\n\nb"
        // keeps the empty middle line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
