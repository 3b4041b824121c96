#pragma once
// Builds expected image bytes field by field, written from the device's record tables and
// deliberately independent of the compiler's own writers.
#include <array>
#include <cstdint>
#include <string>

struct ExpectedBytes {
    std::string b;

    ExpectedBytes& le(uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    ExpectedBytes& u8(uint32_t v) { return le(v, 1); }
    ExpectedBytes& u16(uint32_t v) { return le(v, 2); }
    ExpectedBytes& u32(uint32_t v) { return le(v, 4); }
    ExpectedBytes& i32(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
    ExpectedBytes& raw(const std::string& s) { b += s; return *this; }
    // A non-empty text with its zero byte.
    ExpectedBytes& text(const std::string& s) { b += s; b += '\0'; return *this; }
    // The 12-byte string record: address, length, address; a null record for address 0.
    ExpectedBytes& mqtt_string(uint32_t address, int32_t len) { return u32(address).i32(len).u32(address); }
    ExpectedBytes& zeros(size_t n) { b.append(n, '\0'); return *this; }
};

using Octets = std::array<uint8_t, 4>;

// A whole bank 1: the fixed values, the given addresses and DMX channel counts, the two bank 2
// addresses, zero everywhere else, then the checksum over all of it.
inline std::string Expected_Bank1(Octets ip, Octets mask, Octets gateway, Octets dns,
                                  uint16_t dmx_in, uint16_t dmx_out)
{
    ExpectedBytes e;
    e.u32(250000).u32(250000).u32(0).u32(9600).zeros(24);
    for (const Octets& a : {ip, mask, gateway})
        for (uint8_t o : a) e.u8(o);
    e.u16(10000).u16(10001).u16(10001).zeros(436 - 58);
    e.raw(std::string(8, '\x08')).zeros(476 - 444).u16(dmx_in).u16(dmx_out).u32(0x80000);
    e.zeros(1420 - 484);
    for (uint8_t o : dns) e.u8(o);
    e.u32(0x80200).zeros(2044 - 1428);
    uint32_t sum = 0;
    for (char c : e.b) sum += static_cast<uint8_t>(c);
    return e.u32(sum).b;
}

// Reads the little-endian value of a field out of a bank, for checks of single fields.
inline uint32_t Field_At(const std::string& bank, size_t offset, int width)
{
    uint32_t v = 0;
    for (int i = 0; i < width; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bank.at(offset + i))) << (8 * i);
    return v;
}

// Header fields of bank 2, by offset inside the bank (512 + the record offset).
namespace hdr {
inline constexpr size_t Mode = 512, Time_Poll = 516, Server_Address_Add = 520, Server_Port = 524,
    ClientID = 535, KeepAlive = 547, CleanSession = 549, WillFlag = 550, WillTopic = 559,
    WillMessage = 571, WillRetained = 583, WillQoS = 584, Username = 585, Password = 597,
    Topic_Filter_Count = 609, Topic_Filters_Add = 613, Topic_Filter_QoS_Add = 617,
    Subscribe_Data_Add = 621, Publish_Topic_Count = 625, Publish_Data_Add = 629, TLS_Flag = 633,
    TLS_Server_Auth = 637, TLS_Server_Cert_Add = 641, TLS_Server_Cert_Len = 645,
    TLS_Client_Auth = 649, TLS_Client_Cert_Add = 653, TLS_Client_Cert_Len = 657,
    TLS_Client_Key_Add = 661, TLS_Client_Key_Len = 665, TLS_Client_Key_Password = 669,
    TLS_Client_Key_Add_Pass = 673, NTP_Server_Address_Add = 677, NTP_Server_Poll = 681, End = 685;
}
