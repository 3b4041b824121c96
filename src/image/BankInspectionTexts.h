#pragma once
// The zero-terminated texts of bank 2, found and shown for the bank report.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace image::inspection {

class Bank2_Texts {
public:
    explicit Bank2_Texts(std::string_view bank);

    // The text from `offset` up to the zero byte after it; nothing when none follows.
    std::optional<std::string_view> At(size_t offset) const;

    // How the report shows the text found at `address`. A long text is shown (cut) at its first
    // mention only; every later mention of the same address refers back to it.
    std::string Show(uint32_t address, std::string_view text);

private:
    std::string_view bank_;
    // For each offset, the offset of the next zero byte (the bank's size when there is none):
    // any number of addresses pointing into one long run of bytes is looked up without
    // scanning the run again for each.
    std::vector<uint32_t> next_zero_;
    std::unordered_set<uint32_t> shown_;
};

}  // namespace image::inspection
