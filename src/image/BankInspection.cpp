#include "image/BankInspection.h"

#include "image/BankInspectionParts.h"

#include <cstdio>

namespace image::inspection {

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

}  // namespace image::inspection

const std::string* BankInspection::Value(std::string_view name) const
{
    for (const InspectedField& f : fields)
        if (f.name == name) return &f.value;
    return nullptr;
}

BankInspection Inspect_Banks(std::string_view bank1, std::string_view bank2)
{
    BankInspection result;
    image::inspection::Recorder rec{result};
    image::inspection::Inspect_Bank1(bank1, rec);
    image::inspection::Inspect_Bank2(bank2, rec);
    return result;
}

std::string Format_Inspection(const BankInspection& inspection)
{
    std::string out;
    for (const InspectedField& f : inspection.fields) out += f.name + " = " + f.value + "\n";
    for (const std::string& p : inspection.problems) out += "Problem: " + p + "\n";
    out += inspection.Consistent() ? "Verdict = consistent\n" : "Verdict = inconsistent\n";
    return out;
}

std::string Quote_Text(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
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
    return out + "\"";
}
