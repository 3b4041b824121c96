// Decoding of bank 1, the parameter block.
#include "image/BankInspectionDetail.h"
#include "image/ImageLayout.h"
#include "image/LittleEndian.h"
#include "image/ParameterBlock.h"

#include <array>
#include <string>

namespace image::inspection {

namespace {

struct Span {
    size_t offset, width;
};

// Every byte the product sets; the rest of the block is zero in every image it writes.
constexpr Span Known_Fields[] = {{0, 16},    {Offset_IP_Address, 18}, {436, 8},
                                 {Offset_DMX_In_Channels, 8}, {Offset_DNS_Server, 8},
                                 {Offset_Checksum, 4}};
// Values whose meaning lies in the firmware: u32 at 0 to 12, u16 at 52 to 56.
constexpr Span Fixed_Fields[] = {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {52, 2}, {54, 2}, {56, 2}};
constexpr Span Fixed_Bytes = {436, 8};

std::string Dotted(std::string_view b, size_t offset)
{
    std::string out;
    for (size_t i = 0; i < 4; ++i)
        out += (i ? "." : "") + std::to_string(Get_U8(b, offset + i));
    return out;
}

void Check_Fixed(std::string_view b, std::string_view expected, size_t offset, size_t width,
                 Recorder& rec)
{
    uint32_t value = Get_LE(b, offset, width), want = Get_LE(expected, offset, width);
    if (value != want)
        rec.Problem("bank 1 offset " + std::to_string(offset) + " holds " + std::to_string(value) +
                    " instead of the fixed value " + std::to_string(want));
}

// The product's own start values are the reference for the values it always writes.
void Inspect_Fixed(std::string_view b, Recorder& rec)
{
    TParameter_Block reference;
    Init_Parameter_Block(reference);
    std::string_view expected(reinterpret_cast<const char*>(reference.Bytes.data()), Bank1_Size);
    for (const Span& f : Fixed_Fields) {
        rec.Field("Bank1.Fixed@" + std::to_string(f.offset), std::to_string(Get_LE(b, f.offset, f.width)));
        Check_Fixed(b, expected, f.offset, f.width, rec);
    }
    std::string bytes;
    for (size_t i = Fixed_Bytes.offset; i < Fixed_Bytes.offset + Fixed_Bytes.width; ++i) {
        bytes += (bytes.empty() ? "" : " ") + std::to_string(Get_U8(b, i));
        Check_Fixed(b, expected, i, 1, rec);
    }
    rec.Field("Bank1.Fixed@436-443", bytes);
}

// Which bytes the known fields cover, worked out once rather than for every byte inspected.
const std::array<bool, Bank1_Size>& Known_Bytes()
{
    static const std::array<bool, Bank1_Size> known = [] {
        std::array<bool, Bank1_Size> k{};
        for (const Span& f : Known_Fields)
            for (size_t i = f.offset; i < f.offset + f.width; ++i) k[i] = true;
        return k;
    }();
    return known;
}

void Inspect_Unlisted_Bytes(std::string_view b, Recorder& rec)
{
    const std::array<bool, Bank1_Size>& known = Known_Bytes();
    size_t count = 0, first = 0;
    for (size_t i = 0; i < Bank1_Size; ++i)
        if (!known[i] && b[i] != 0 && count++ == 0) first = i;
    if (count > 0)
        rec.Problem("bank 1 has " + std::to_string(count) +
                    " non-zero bytes outside its fields, the first at offset " +
                    std::to_string(first));
}

void Inspect_Address(std::string_view b, size_t offset, const char* name, uint32_t expected,
                     Recorder& rec)
{
    uint32_t value = Get_U32(b, offset);
    rec.Field(name, Hex(value));
    if (value != expected)
        rec.Problem(std::string(name) + " is " + Hex(value) + "; the bank 2 layout needs " +
                    Hex(expected));
}

void Inspect_Checksum(std::string_view b, Recorder& rec)
{
    uint32_t stored = Get_U32(b, Offset_Checksum);
    uint32_t sum = Parameter_Checksum(reinterpret_cast<const uint8_t*>(b.data()));
    rec.Field("Bank1.Checksum", Hex(stored) + (stored == sum ? " (correct)" : " (wrong)"));
    if (stored != sum)
        rec.Problem("bank 1 checksum is " + Hex(stored) + " but its bytes sum to " + Hex(sum));
}

}  // namespace

void Inspect_Bank1(std::string_view b, Recorder& rec)
{
    rec.Field("Bank1.Size", std::to_string(b.size()));
    if (b.size() != Bank1_Size)
        rec.Problem("bank 1 has " + std::to_string(b.size()) + " bytes instead of " +
                    std::to_string(Bank1_Size));
    if (b.size() < Bank1_Size) return;
    b = b.substr(0, Bank1_Size);
    rec.Field("Bank1.IP_Address", Dotted(b, Offset_IP_Address));
    rec.Field("Bank1.Subnet_Mask", Dotted(b, Offset_Subnet_Mask));
    rec.Field("Bank1.Gateway", Dotted(b, Offset_Gateway));
    rec.Field("Bank1.DNS_Server", Dotted(b, Offset_DNS_Server));
    rec.Field("Bank1.DMX_Input_Channels", std::to_string(Get_U16(b, Offset_DMX_In_Channels)));
    rec.Field("Bank1.DMX_Output_Channels", std::to_string(Get_U16(b, Offset_DMX_Out_Channels)));
    Inspect_Address(b, Offset_DMX_Table_Address, "Bank1.DMX_Table_Address", Bank2_Address, rec);
    Inspect_Address(b, Offset_MQTT_Address, "Bank1.MQTT_Header_Address", MQTT_Base, rec);
    Inspect_Fixed(b, rec);
    Inspect_Unlisted_Bytes(b, rec);
    Inspect_Checksum(b, rec);
}

}  // namespace image::inspection
