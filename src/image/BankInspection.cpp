/*
 * Runs the bank 1 decoder and then the bank 2 decoder through a Recorder, which either collects
 * each field into a BankInspection or writes it straight to a stream as a "name = value" line.
 * Problems always go into a list that is reported only after the last field. Both paths share
 * Field_Line and Closing_Lines, so Format_Inspection of a collected result gives the same text
 * that Print_Inspection streams.
 */
#include "image/BankInspection.h"

#include "image/BankInspectionDetail.h"

#include <cstdio>

namespace image::inspection {

std::string Hex(uint32_t value)
{
    // Sixteen bytes hold the longest result, "0xFFFFFFFF", plus its zero byte.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

namespace {

std::string Field_Line(const std::string& name, const std::string& value)
{
    return name + " = " + value + "\n";
}

// What follows the fields: the problems, then the verdict.
std::string Closing_Lines(const std::vector<std::string>& problems)
{
    std::string out;
    for (const std::string& p : problems) out += "Problem: " + p + "\n";
    // The verdict rests only on whether any problem was recorded, not on the fields.
    out += problems.empty() ? "Verdict = consistent\n" : "Verdict = inconsistent\n";
    return out;
}

void Inspect(std::string_view bank1, std::string_view bank2, Recorder& rec)
{
    // Bank 1 is decoded first, so its fields always come before those of bank 2 in the report.
    Inspect_Bank1(bank1, rec);
    Inspect_Bank2(bank2, rec);
}

}  // namespace

}  // namespace image::inspection

using namespace image::inspection;

const std::string* BankInspection::Value(std::string_view name) const
{
    // Linear search, so the first of several fields sharing a name wins; the pointer refers into
    // `fields`.
    for (const InspectedField& f : fields)
        if (f.name == name) return &f.value;
    return nullptr;
}

BankInspection Inspect_Banks(std::string_view bank1, std::string_view bank2)
{
    BankInspection result;
    // The recorder writes into `result` itself, both fields through the lambda and problems
    // through the bound reference.
    Recorder rec{[&result](const std::string& name, const std::string& value) {
                     result.fields.push_back({name, value});
                 },
                 result.problems};
    Inspect(bank1, bank2, rec);
    return result;
}

std::string Format_Inspection(const BankInspection& inspection)
{
    std::string out;
    for (const InspectedField& f : inspection.fields) out += Field_Line(f.name, f.value);
    return out + Closing_Lines(inspection.problems);
}

bool Print_Inspection(std::string_view bank1, std::string_view bank2, std::ostream& out)
{
    std::vector<std::string> problems;
    // Each field line is written the moment it is decoded; problems are held back because they
    // must follow every field.
    Recorder rec{[&out](const std::string& name, const std::string& value) {
                     out << Field_Line(name, value);
                 },
                 problems};
    Inspect(bank1, bank2, rec);
    out << Closing_Lines(problems);
    return problems.empty();
}
