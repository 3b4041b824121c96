#pragma once
// Where things sit in the converter's two memory images. The compiler and the decoder both take
// their numbers from here, so the writer and the reader of a field cannot disagree.
#include <cstddef>
#include <cstdint>

namespace image {

// Bank 1: one parameter block.
inline constexpr size_t Bank1_Size = 2048;
// Values whose meaning lies in the firmware, the same in every image: four u32 from offset 0,
// three u16 from offset 52 and eight single bytes from offset 436.
inline constexpr size_t Offset_Fixed_Words = 0;
inline constexpr size_t Fixed_Word_Count = 4;
inline constexpr size_t Offset_Fixed_Halfwords = 52;
inline constexpr size_t Fixed_Halfword_Count = 3;
inline constexpr size_t Offset_Fixed_Bytes = 436;
inline constexpr size_t Fixed_Byte_Count = 8;
inline constexpr size_t Offset_IP_Address = 40;       // 4 x u8
inline constexpr size_t Offset_Subnet_Mask = 44;      // 4 x u8
inline constexpr size_t Offset_Gateway = 48;          // 4 x u8
inline constexpr size_t Offset_DMX_In_Channels = 476;   // u16
inline constexpr size_t Offset_DMX_Out_Channels = 478;  // u16
inline constexpr size_t Offset_DMX_Table_Address = 480;  // u32
inline constexpr size_t Offset_DNS_Server = 1420;     // 4 x u8
inline constexpr size_t Offset_MQTT_Address = 1424;   // u32
inline constexpr size_t Offset_Checksum = 2044;       // u32

// Bank 2: DMX table, MQTT header, variable region.
inline constexpr uint32_t Bank2_Address = 0x80000;
inline constexpr size_t Bank2_Max_Size = 0x80000;
inline constexpr size_t DMX_Channels = 512;
inline constexpr uint32_t MQTT_Base = Bank2_Address + DMX_Channels;  // 0x80200
inline constexpr uint32_t Header_Size = 174;
inline constexpr uint32_t Empty_String_Offset = 173;
inline constexpr size_t Bank2_Min_Size = DMX_Channels + Header_Size;  // 686

inline constexpr uint32_t MQTTString_Size = 12;
inline constexpr uint32_t QoS_Size = 4;
inline constexpr uint32_t Subscribe_Record_Size = 27;
inline constexpr uint32_t Publish_Record_Size = 49;

// The bits of a publish record's Options: when the converter publishes the value.
inline constexpr uint32_t Publish_On_Change = 1;
inline constexpr uint32_t Publish_On_Command = 2;
inline constexpr uint32_t Publish_On_Timer = 4;

}  // namespace image
