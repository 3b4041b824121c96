#include "texts/LanguageLine.h"

#include "common/TextRules.h"

namespace {

constexpr std::string_view Pilcrow = "\xC2\xB6";

bool Is_Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The id field is what lies between "STR" and "=", less the one character just before the "=",
// which is meant to be the separator blank. So "STR12=x" reads the id 1. A character outside
// the 16-bit range counts as two characters there, leaving half of it in the field, which
// then cannot be a number.
std::optional<std::string_view> Id_Field(std::string_view between)
{
    if (between.empty()) return std::nullopt;
    size_t last = between.size() - 1;
    while (last > 0 && Is_Continuation(between[last])) --last;
    if (between.size() - last == 4) return std::nullopt;
    return between.substr(0, last);
}

// A decimal number, optionally signed, and nothing else; -1 otherwise.
int Read_Id(std::string_view field)
{
    std::string t = Trim_Text(field);
    size_t digits = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (digits == t.size()) return -1;
    for (size_t i = digits; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return -1;
    return Text_To_Int(t, -1);
}

// Cuts the comment and the pilcrows; nothing when no text is left before the comment.
std::optional<std::string> Entry_Text(std::string_view after_equals)
{
    std::string text = Trim_Text(after_equals);
    if (text.empty()) return std::nullopt;
    if (size_t c = text.find("/#/"); c != std::string::npos) {
        text = Trim_Text(std::string_view(text).substr(0, c));
        if (text.empty()) return std::nullopt;
    }
    if (text.starts_with(Pilcrow)) text.erase(0, Pilcrow.size());
    if (size_t p = text.find(Pilcrow); p != std::string::npos) text.erase(p);
    return text;
}

}  // namespace

std::optional<LanguageEntry> Parse_Language_Line(std::string_view line, int limit)
{
    std::string t = Trim_Text(line);
    if (!t.starts_with("STR")) return std::nullopt;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    std::optional<std::string_view> field = Id_Field(std::string_view(t).substr(3, eq - 3));
    if (!field) return std::nullopt;
    int id = Read_Id(*field);
    if (id < 0 || id >= limit) return std::nullopt;
    std::optional<std::string> text = Entry_Text(std::string_view(t).substr(eq + 1));
    if (!text) return std::nullopt;
    return LanguageEntry{id, std::move(*text)};
}
