// How the bank report shows the texts it finds.
#include "image/BankInspection.h"

#include <cstdio>

namespace {

// The escaped form of one character (a byte, or a UTF-8 sequence that passes through whole).
void Append_Escaped(std::string& out, std::string_view ch)
{
    auto c = static_cast<unsigned char>(ch[0]);
    if (c == '"' || c == '\\') {
        out += '\\';
        out += ch;
    } else if (c == '\n') {
        out += "\\n";
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\t') {
        out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
        char esc[8];
        std::snprintf(esc, sizeof esc, "\\x%02X", c);
        out += esc;
    } else {
        out += ch;  // UTF-8 passes through for the terminal to show
    }
}

// The bytes of the character starting at `i`: a lead byte with the continuation bytes after it,
// so that a cut never leaves half a character for the terminal to garble.
size_t Character_Length(std::string_view text, size_t i)
{
    size_t n = 1;
    if (static_cast<unsigned char>(text[i]) < 0xC0) return n;
    while (n < 4 && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// "19,800"
std::string Grouped(size_t value)
{
    std::string digits = std::to_string(value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The quoted text up to `limit` characters between the quotes; `used` receives the bytes shown.
std::string Quote_Up_To(std::string_view text, size_t limit, size_t& used)
{
    std::string out = "\"", piece;
    used = 0;
    while (used < text.size()) {
        size_t n = Character_Length(text, used);
        piece.clear();
        Append_Escaped(piece, text.substr(used, n));
        if (out.size() - 1 + piece.size() > limit) break;
        out += piece;
        used += n;
    }
    return out + "\"";
}

}  // namespace

std::string Quote_Text(std::string_view text)
{
    size_t used;
    return Quote_Up_To(text, std::string::npos, used);
}

std::string Shown_Text(std::string_view text)
{
    size_t used;
    std::string out = Quote_Up_To(text, Shown_Text_Chars, used);
    size_t left = text.size() - used;
    if (left > 0) out += " ... (" + Grouped(left) + (left == 1 ? " more byte)" : " more bytes)");
    return out;
}
