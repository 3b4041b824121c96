#pragma once
// Decodes the two bank files the way the converter reads them, for people checking an image:
// every field by name, the text behind every address, and every inconsistency the device
// would trip over (addresses outside bank 2, texts without their zero byte, wrong lengths,
// a wrong checksum, a bank of the wrong size).
//
// A bank may point any number of records at one text, so a report that spelled out every text
// at every mention could be thousands of times larger than the bank. Texts are therefore cut
// after Shown_Text_Chars characters, and a long text is spelled out only at its first mention;
// later ones name its address. The report then grows with the bank, not with the mentions.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct InspectedField {
    std::string name;
    std::string value;  // as shown: numbers in decimal, addresses in hex, texts quoted
};

struct BankInspection {
    std::vector<InspectedField> fields;
    std::vector<std::string> problems;

    bool Consistent() const { return problems.empty(); }
    // The value of the first field of that name, or nullptr.
    const std::string* Value(std::string_view name) const;
};

BankInspection Inspect_Banks(std::string_view bank1, std::string_view bank2);

// One "Name = value" line per field, then the problems and the verdict.
std::string Format_Inspection(const BankInspection& inspection);

// Inspects the banks and writes what Format_Inspection would, each field line as soon as it is
// decoded, so the report is never held whole. Returns whether the banks are consistent.
bool Print_Inspection(std::string_view bank1, std::string_view bank2, std::ostream& out);

// A text in double quotes, with backslash escapes for quotes, backslashes and control bytes.
std::string Quote_Text(std::string_view text);

// How many characters of a text a report shows between its quotes.
inline constexpr size_t Shown_Text_Chars = 200;

// Quote_Text of as much of the text as fits in Shown_Text_Chars characters, never splitting a
// character or an escape; when some is left out, followed by " ... (19,800 more bytes)".
std::string Shown_Text(std::string_view text);
