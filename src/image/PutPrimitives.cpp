/*
 * Writes the three forms of text reference in bank 2, where every address is a region offset plus
 * `base`.
 */
#include "image/PutPrimitives.h"

#include "image/LittleEndian.h"

using namespace image;

size_t Put_String(std::string_view text, size_t pos, std::string& buf)
{
    if (text.empty()) return pos;
    pos = Put_Bytes(text.data(), text.size(), pos, buf);
    return Put_U8(0, pos, buf);
}

size_t Put_Address(uint32_t record_offset, size_t pos, std::string& buf, uint32_t base)
{
    return Put_U32(base + record_offset, pos, buf);
}

size_t Put_MQTTString(const TMQTTString& s, size_t pos, std::string& buf, uint32_t base)
{
    // Address 0 marks an absent text and stays 0 instead of becoming base, unlike Put_Address;
    // with base 0x1000 and Address 0x20 both words are 0x1020.
    uint32_t address = s.Address == 0 ? 0 : base + s.Address;
    pos = Put_U32(address, pos, buf);
    pos = Put_I32(s.Len, pos, buf);
    return Put_U32(address, pos, buf);
}
