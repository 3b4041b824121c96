#pragma once
// Shared pieces of the bank decoder; not for use outside it.
#include "image/BankInspection.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace image::inspection {

struct Recorder {
    BankInspection& out;
    void Field(std::string name, std::string value) { out.fields.push_back({std::move(name), std::move(value)}); }
    void Problem(std::string text) { out.problems.push_back(std::move(text)); }
};

// "0x802AD"
std::string Hex(uint32_t value);

void Inspect_Bank1(std::string_view bank1, Recorder& rec);
void Inspect_Bank2(std::string_view bank2, Recorder& rec);

}  // namespace image::inspection
