/*
 * Turns an element's text into the number the device receives: the field's default for unreadable
 * text, 0 or 1 for direction, otherwise the low bytes.
 */
#include "image/NumberFields.h"

#include "common/TextRules.h"

namespace image {

uint32_t Device_Number(std::string_view text, const Number_Field& field)
{
    auto value = static_cast<uint32_t>(Text_To_Int(text, field.def));
    if (field.use == Number_Use::Direction) return value == 0 ? 0 : 1;
    // A 4-byte field returns before the mask, because shifting a 32-bit one by 32 bits is
    // undefined.
    if (field.bytes == 4) return value;
    // For a 2-byte field the mask is 0xFFFF, so 70000 reaches the device as 4464.
    return value & ((uint32_t(1) << (8 * field.bytes)) - 1);
}

}  // namespace image
