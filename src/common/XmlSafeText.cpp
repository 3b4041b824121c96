/*
 * Replaces whatever an XML 1.0 file cannot hold, working one UTF-8 sequence at a time. A valid
 * sequence for an allowed character is copied unchanged; anything else becomes U+FFFD.
 */
#include "common/XmlSafeText.h"

#include "common/Utf8.h"

namespace {

bool Xml_Char(char32_t c)
{
    if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

std::string Xml_Safe_Text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        size_t n = UTF8_Sequence_Length(text);
        // A zero length means this byte begins no valid sequence. Dropping just that one byte lets
        // the next byte start a fresh sequence.
        if (n == 0) {
            Append_UTF8(out, 0xFFFD);
            text.remove_prefix(1);
            continue;
        }
        if (Xml_Char(UTF8_Code_Point(text, n)))
            out.append(text.substr(0, n));
        else
            Append_UTF8(out, 0xFFFD);
        text.remove_prefix(n);
    }
    return out;
}
