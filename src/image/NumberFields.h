#pragma once
// The numbers the compiler takes from ParGen.xml: the default that stands in for a text that is
// no whole number, and how many bytes of the value the device keeps. The compiler reads through
// this table, and the warnings about values the device receives changed come from it too.
#include <cstdint>
#include <string>
#include <string_view>

namespace image {

enum class Number_Use {
    Unsigned,   // the low-order `bytes` bytes reach the device
    Direction,  // 0 is DMX input, every other number output
};

struct Number_Field {
    const char* key;
    int32_t def;
    int bytes;  // 1, 2 or 4
    Number_Use use = Number_Use::Unsigned;
};

// Four one-byte elements named prefix1..prefix4. Gateway and DNS server reach the device only
// when their switch element holds exactly "1"; otherwise the device gets 255.255.255.255.
struct Octet_Field {
    const char* prefix;
    int32_t defs[4];
    const char* switch_key = nullptr;
};

// The fields, named after what they hold; the key is the element name.
namespace pargen {

inline constexpr Number_Field Server_Port{"MQTT_Server_Port", 1883, 2};
inline constexpr Number_Field Keep_Alive{"MQTT_Keep_Alive", 0, 2};
inline constexpr Number_Field Clean_Session{"MQTT_Clean_Session", 0, 1};
inline constexpr Number_Field Will_Flag{"MQTT_WillFlag", 0, 1};
inline constexpr Number_Field Will_Retained{"MQTT_Will_Retained", 0, 1};
inline constexpr Number_Field Will_QoS{"MQTT_Will_QoS", 0, 1};
inline constexpr Number_Field Send_Time{"MQTT_ASync_Send_Time", 10, 4};
inline constexpr Number_Field TLS_Enable{"TLS_Enable", 0, 4};
inline constexpr Number_Field TLS_Server_Auth{"TLS_En_Server_Auth", 0, 4};
inline constexpr Number_Field TLS_Client_Auth{"TLS_En_Client_Auth", 0, 4};
inline constexpr Number_Field NTP_Poll{"NTP_Poll_Time", 1000, 4};
inline constexpr Number_Field DMX_Direction{"DMX_DMX", 1, 4, Number_Use::Direction};
inline constexpr Number_Field DMX_Channels{"DMX_Num_Channels", 512, 2};

inline constexpr Octet_Field Ethernet_IP{"Ethernet_IP", {192, 168, 0, 10}};
inline constexpr Octet_Field Ethernet_Mask{"Ethernet_SM", {255, 255, 255, 0}};
inline constexpr Octet_Field Ethernet_Gateway{"Ethernet_GAT", {192, 168, 0, 1}, "Ethernet_EN_GAT"};
inline constexpr Octet_Field Ethernet_DNS{"Ethernet_DNS", {8, 8, 8, 8}, "Ethernet_EN_DNS"};

inline constexpr Number_Field Number_Fields[] = {
    Server_Port, Keep_Alive, Clean_Session, Will_Flag, Will_Retained, Will_QoS, Send_Time,
    TLS_Enable, TLS_Server_Auth, TLS_Client_Auth, NTP_Poll, DMX_Direction, DMX_Channels,
};
inline constexpr Octet_Field Octet_Fields[] = {Ethernet_IP, Ethernet_Mask, Ethernet_Gateway,
                                               Ethernet_DNS};

}  // namespace pargen

// Whether the octets of `field` reach the device: always, or when its switch element holds
// exactly "1". `text_of(key)` gives the text of an element.
template <class Text_Of>
bool Octets_Used(const Octet_Field& field, Text_Of text_of)
{
    return !field.switch_key || text_of(field.switch_key) == "1";
}

// The element of octet `i` (0 to 3): prefix1 to prefix4.
inline std::string Octet_Key(const Octet_Field& field, int i)
{
    return field.prefix + std::to_string(i + 1);
}

// Octet `i` as a one-byte number field; `key` is its Octet_Key and must outlive the result.
inline Number_Field Octet(const Octet_Field& field, int i, const std::string& key)
{
    return Number_Field{key.c_str(), field.defs[i], 1};
}

// The number the device receives for an element holding `text` (empty when the element is
// missing): the whole number it reads as, or the default, cut to the field's width. For a
// direction field, 0 or 1.
uint32_t Device_Number(std::string_view text, const Number_Field& field);

}  // namespace image
