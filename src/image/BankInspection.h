#pragma once
// Decodes the two bank files the way the converter reads them, for people checking an image:
// every field by name, the text behind every address, and every inconsistency the device
// would trip over (addresses outside bank 2, texts without their zero byte, wrong lengths,
// a wrong checksum, a bank of the wrong size).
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

// A text in double quotes, with backslash escapes for quotes, backslashes and control bytes.
std::string Quote_Text(std::string_view text);
