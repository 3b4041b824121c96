#pragma once
// Shared pieces of the bank decoder; not for use outside it.
#include "image/BankInspection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace image::inspection {

// Where the decoder's findings go: each field the moment it is decoded (to be printed or
// collected), each problem into a list that is reported after the fields.
struct Recorder {
    std::function<void(const std::string& name, const std::string& value)> field;
    std::vector<std::string>& problems;

    void Field(const std::string& name, const std::string& value) { field(name, value); }
    void Problem(std::string text) { problems.push_back(std::move(text)); }
};

// "0x802AD"
std::string Hex(uint32_t value);

void Inspect_Bank1(std::string_view bank1, Recorder& rec);
void Inspect_Bank2(std::string_view bank2, Recorder& rec);

}  // namespace image::inspection
