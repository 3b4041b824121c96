#pragma once
// ICMP echo messages as they travel: a big-endian header of type, code, checksum, identifier
// and sequence number, followed by the data the peer is to send back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

constexpr uint8_t Icmp_Echo_Reply = 0;
constexpr uint8_t Icmp_Echo_Request = 8;
constexpr size_t Icmp_Header_Size = 8;

struct Icmp_Echo {
    uint8_t type = Icmp_Echo_Request;
    uint16_t id = 0;
    uint16_t seq = 0;
    std::string data;
};

// The one's complement of the one's complement sum of the bytes taken as big-endian 16-bit
// words, an odd last byte padded with zero; a message carrying its checksum sums to 0.
uint16_t Internet_Checksum(const uint8_t* bytes, size_t size);

// The message with its checksum filled in.
std::string Encode_Echo(const Icmp_Echo& echo);

// An echo request or reply starting at `bytes`; nothing for a shorter or other message.
// The checksum is not checked: the kernel has dropped messages whose checksum is wrong.
std::optional<Icmp_Echo> Decode_Echo(const uint8_t* bytes, size_t size);

// The same for an IPv4 datagram, as a raw socket hands it over with its IP header.
std::optional<Icmp_Echo> Decode_Ip_Echo(const uint8_t* bytes, size_t size);
