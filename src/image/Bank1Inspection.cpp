// Decoding of bank 1, the parameter block.
#include "image/BankInspectionDetail.h"
#include "image/ImageLayout.h"
#include "image/LittleEndian.h"
#include "image/ParameterBlock.h"

#include <array>
#include <string>

namespace image::inspection {

namespace {

// A byte range of bank 1, given as its offset and its width in bytes.
struct Span {
    size_t offset, width;
};

// Every byte the product sets; the rest of the block is zero in every image it writes.
constexpr Span Known_Fields[] = {{Offset_Fixed_Words, 4 * Fixed_Word_Count},
                                 {Offset_IP_Address, 12},
                                 {Offset_Fixed_Halfwords, 2 * Fixed_Halfword_Count},
                                 {Offset_Fixed_Bytes, Fixed_Byte_Count},
                                 {Offset_DMX_In_Channels, 8},
                                 {Offset_DNS_Server, 8},
                                 {Offset_Checksum, 4}};

// What the firmware expects at the fixed places, written out from the bank's layout on its own
// rather than taken from the compiler, so that a wrong start value in the compiler shows here.
struct Fixed_Value {
    size_t offset, width;
    uint32_t value;
};
// Each entry is read little-endian at its own width, and the value read is compared with the
// listed one.
constexpr Fixed_Value Fixed_Values[] = {
    {Offset_Fixed_Words, 4, 250000},         {Offset_Fixed_Words + 4, 4, 250000},
    {Offset_Fixed_Words + 8, 4, 0},          {Offset_Fixed_Words + 12, 4, 9600},
    {Offset_Fixed_Halfwords, 2, 10000},      {Offset_Fixed_Halfwords + 2, 2, 10001},
    {Offset_Fixed_Halfwords + 4, 2, 10001},
};
// Every byte from Offset_Fixed_Bytes to Offset_Fixed_Bytes + Fixed_Byte_Count - 1 must hold this
// value.
constexpr uint8_t Fixed_Byte_Value = 8;

std::string Dotted(std::string_view b, size_t offset)
{
    std::string out;
    for (size_t i = 0; i < 4; ++i)
        out += (i ? "." : "") + std::to_string(Get_U8(b, offset + i));
    return out;
}

// Records a problem only when the value differs from the one wanted. The caller records the field
// itself.
void Check_Fixed(std::string_view b, size_t offset, size_t width, uint32_t want, Recorder& rec)
{
    uint32_t value = Get_LE(b, offset, width);
    if (value != want)
        rec.Problem("bank 1 offset " + std::to_string(offset) + " holds " + std::to_string(value) +
                    " instead of the fixed value " + std::to_string(want));
}

void Inspect_Fixed(std::string_view b, Recorder& rec)
{
    for (const Fixed_Value& f : Fixed_Values) {
        rec.Field("Bank1.Fixed@" + std::to_string(f.offset), std::to_string(Get_LE(b, f.offset, f.width)));
        Check_Fixed(b, f.offset, f.width, f.value, rec);
    }
    std::string bytes;
    // Each fixed byte is checked on its own, so each wrong byte gets its own problem, while all of
    // them are shown together in one field.
    for (size_t i = Offset_Fixed_Bytes; i < Offset_Fixed_Bytes + Fixed_Byte_Count; ++i) {
        bytes += (bytes.empty() ? "" : " ") + std::to_string(Get_U8(b, i));
        Check_Fixed(b, i, 1, Fixed_Byte_Value, rec);
    }
    // The field name gives the first and last offset of the byte run.
    rec.Field("Bank1.Fixed@" + std::to_string(Offset_Fixed_Bytes) + "-" +
                  std::to_string(Offset_Fixed_Bytes + Fixed_Byte_Count - 1),
              bytes);
}

// Which bytes the known fields cover, worked out once rather than for every byte inspected.
const std::array<bool, Bank1_Size>& Known_Bytes()
{
    // The table is built on the first call, from the spans in Known_Fields.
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

// The stored address must equal the layout constant exactly. Both the value found and the problem
// are shown in hex.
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
    // The sum is taken over the bank as it stands. Because Inspect_Bank1 has already cut b to
    // Bank1_Size bytes, a longer input changes nothing here.
    uint32_t sum = Parameter_Checksum(reinterpret_cast<const uint8_t*>(b.data()));
    rec.Field("Bank1.Checksum", Hex(stored) + (stored == sum ? " (correct)" : " (wrong)"));
    if (stored != sum)
        rec.Problem("bank 1 checksum is " + Hex(stored) + " but its bytes sum to " + Hex(sum));
}

}  // namespace

void Inspect_Bank1(std::string_view b, Recorder& rec)
{
    rec.Field("Bank1.Size", std::to_string(b.size()));
    // A size mismatch is reported in both directions, but only a short bank stops the decoding.
    if (b.size() != Bank1_Size)
        rec.Problem("bank 1 has " + std::to_string(b.size()) + " bytes instead of " +
                    std::to_string(Bank1_Size));
    if (b.size() < Bank1_Size) return;
    // A longer bank is cut to its expected size, so every offset and the byte scan stay within
    // Bank1_Size.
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
