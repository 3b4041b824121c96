#include "image/BankInspectionTexts.h"

#include "image/BankInspection.h"

namespace image::inspection {

namespace {

// Shown forms up to this long are repeated at every mention: a reference back would hardly be
// shorter, and the short texts a project is full of (empty ones, topics, templates) stay
// readable where they are used.
constexpr size_t Repeated_Text_Chars = 48;

}  // namespace

Bank2_Texts::Bank2_Texts(std::string_view bank) : bank_(bank), next_zero_(bank.size())
{
    auto next = static_cast<uint32_t>(bank.size());
    for (size_t i = bank.size(); i-- > 0;) {
        if (bank[i] == '\0') next = static_cast<uint32_t>(i);
        next_zero_[i] = next;
    }
}

std::optional<std::string_view> Bank2_Texts::At(size_t offset) const
{
    if (offset >= bank_.size() || next_zero_[offset] == bank_.size()) return std::nullopt;
    return bank_.substr(offset, next_zero_[offset] - offset);
}

std::string Bank2_Texts::Show(uint32_t address, std::string_view text)
{
    std::string shown = Shown_Text(text);
    if (shown.size() <= Repeated_Text_Chars || shown_.insert(address).second) return shown;
    return "(shown above)";
}

}  // namespace image::inspection
