/*
 * Fills, edits and serialises bank 1's parameter block. Init_Parameter_Block zeroes the array and
 * writes the fixed words, halfwords and bytes and the fallback addresses. The setters store
 * little-endian values at byte offsets. Put_Parameter_Block computes the checksum over every byte
 * before Offset_Checksum, stores it, then copies the whole array into the image buffer.
 */
#include "image/ParameterBlock.h"

#include "image/LittleEndian.h"

#include <algorithm>

namespace {

// Writes the low `width` bytes of value, least significant first; offset + width must lie inside
// Bytes.
void Set_Block_Bytes(TParameter_Block& block, size_t offset, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        block.Bytes[offset + i] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
}

}  // namespace

void Set_Block_U8(TParameter_Block& block, size_t offset, uint8_t value)
{
    Set_Block_Bytes(block, offset, value, 1);
}

void Set_Block_U16(TParameter_Block& block, size_t offset, uint16_t value)
{
    Set_Block_Bytes(block, offset, value, 2);
}

void Set_Block_U32(TParameter_Block& block, size_t offset, uint32_t value)
{
    Set_Block_Bytes(block, offset, value, 4);
}

uint32_t Get_Block_U32(const TParameter_Block& block, size_t offset)
{
    uint32_t v = 0;
    // Reassembles the four bytes at offset, least significant first, the inverse of Set_Block_U32.
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(block.Bytes[offset + i]) << (8 * i);
    return v;
}

void Init_Parameter_Block(TParameter_Block& block)
{
    using namespace image;
    // Zeroing first means every byte not set below, the checksum field included, starts at 0.
    block.Bytes.fill(0);
    // Fixed values whose meaning lies in the firmware; the same in every image.
    const uint32_t words[Fixed_Word_Count] = {250000, 250000, 0, 9600};
    for (size_t i = 0; i < Fixed_Word_Count; ++i)
        Set_Block_U32(block, Offset_Fixed_Words + 4 * i, words[i]);
    const uint16_t halfwords[Fixed_Halfword_Count] = {10000, 10001, 10001};
    for (size_t i = 0; i < Fixed_Halfword_Count; ++i)
        Set_Block_U16(block, Offset_Fixed_Halfwords + 2 * i, halfwords[i]);
    std::fill_n(block.Bytes.begin() + Offset_Fixed_Bytes, Fixed_Byte_Count, uint8_t{8});
    // Address values that stand when the project has no parameter file.
    const uint8_t ip[4] = {192, 168, 2, 205};
    const uint8_t mask[4] = {255, 255, 255, 0};
    for (size_t i = 0; i < 4; ++i) {
        block.Bytes[Offset_IP_Address + i] = ip[i];
        block.Bytes[Offset_Subnet_Mask + i] = mask[i];
        block.Bytes[Offset_Gateway + i] = 255;
    }
}

uint32_t Parameter_Checksum(const uint8_t* bytes)
{
    uint32_t sum = 0;
    // The sum covers only the bytes before the checksum field, so storing the checksum leaves the
    // sum unchanged; bytes 0xFF, 0x01, 0x02 with zeros elsewhere give 0x102.
    for (size_t i = 0; i < image::Offset_Checksum; ++i) sum += bytes[i];
    return sum;
}

size_t Put_Parameter_Block(TParameter_Block& block, size_t pos, std::string& buf)
{
    // Recomputed on every call, so setter changes made since Init need no separate checksum step;
    // this is why the block is taken by non-const reference.
    Set_Block_U32(block, image::Offset_Checksum, Parameter_Checksum(block.Bytes.data()));
    return image::Put_Bytes(block.Bytes.data(), block.Bytes.size(), pos, buf);
}
