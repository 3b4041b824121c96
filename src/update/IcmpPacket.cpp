/*
 * Builds and parses ICMP echo messages. Encode_Echo lays out the header, appends the data and
 * fills in the checksum over the whole message. Decode_Ip_Echo skips an IPv4 header and hands the
 * rest to Decode_Echo, which returns only echo requests and replies.
 */
#include "update/IcmpPacket.h"

namespace {

uint16_t Word_At(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

void Put_Word(std::string& out, size_t at, uint16_t word)
{
    out[at] = static_cast<char>(word >> 8);
    out[at + 1] = static_cast<char>(word & 0xff);
}

}  // namespace

uint16_t Internet_Checksum(const uint8_t* bytes, size_t size)
{
    uint32_t sum = 0;
    // The words are summed into 32 bits so that carries collect above bit 15; for the words 0xFFFF
    // and 0x0002 the sum is 0x10001.
    for (size_t i = 0; i + 1 < size; i += 2) sum += Word_At(bytes + i);
    if (size % 2) sum += static_cast<uint32_t>(bytes[size - 1]) << 8;
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

std::string Encode_Echo(const Icmp_Echo& echo)
{
    // The zeroed header leaves the code byte at 0 and the checksum field at 0, which the checksum
    // has to be computed over.
    std::string out(Icmp_Header_Size, '\0');
    out[0] = static_cast<char>(echo.type);
    Put_Word(out, 4, echo.id);
    Put_Word(out, 6, echo.seq);
    out += echo.data;
    Put_Word(out, 2, Internet_Checksum(reinterpret_cast<const uint8_t*>(out.data()), out.size()));
    return out;
}

std::optional<Icmp_Echo> Decode_Echo(const uint8_t* bytes, size_t size)
{
    if (size < Icmp_Header_Size || bytes[1] != 0) return std::nullopt;
    if (bytes[0] != Icmp_Echo_Reply && bytes[0] != Icmp_Echo_Request) return std::nullopt;
    return Icmp_Echo{bytes[0], Word_At(bytes + 4), Word_At(bytes + 6),
                     std::string(reinterpret_cast<const char*>(bytes) + Icmp_Header_Size,
                                 size - Icmp_Header_Size)};
}

std::optional<Icmp_Echo> Decode_Ip_Echo(const uint8_t* bytes, size_t size)
{
    if (size < 20 || bytes[0] >> 4 != 4 || bytes[9] != 1 /* ICMP */) return std::nullopt;
    // The low nibble counts 32-bit words: a first byte of 0x45 means version 4 and a 20-byte
    // header, and a count below 5 is rejected next.
    const size_t header = static_cast<size_t>(bytes[0] & 0x0f) * 4;
    if (header < 20 || size < header) return std::nullopt;
    return Decode_Echo(bytes + header, size - header);
}
