#pragma once
// The in-memory model of the two banks, filled from the project files and then serialised. Text
// fields hold the text itself (UTF-8); `_Add` fields and `Address` hold Record_Offsets, counted
// from the first byte of the MQTT header and turned into device addresses only when written.
#include "image/ImageLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TMQTTString {
    std::string CString;
    uint32_t Address = 0;  // 0 while the text is empty
    int32_t Len = 0;       // UTF-8 bytes
};

struct TMQTTPacket_WillOption {
    char Struct_ID[4] = {'M', 'Q', 'T', 'W'};
    int32_t Struct_Version = 0;
    TMQTTString TopicName;
    TMQTTString WillMessage;
    uint8_t Retained = 0;
    uint8_t QoS = 0;
};

struct TMQTTPacket_ConnectData {
    char Struct_ID[4] = {'M', 'Q', 'T', 'C'};
    int32_t Struct_Version = 0;
    uint8_t MQTTVersion = 4;
    TMQTTString ClientID;
    uint16_t KeepAliveInterval = 0;
    uint8_t CleanSession = 0;
    uint8_t WillFlag = 0;
    TMQTTPacket_WillOption Will;
    TMQTTString Username;
    TMQTTString Password;
};

struct TMQTT_Publish_Data {
    std::string Description;
    uint32_t Desc_Add = 0;
    TMQTTString Publish_Topic;
    uint8_t Retained = 0;
    int32_t QoS = 0;
    std::string Input_Template;
    uint32_t Input_Template_Add = 0;
    std::string Output_Template;
    uint32_t Output_Template_Add = 0;
    uint32_t Source_IP_Address = 0;
    uint32_t Position = 0;
    uint16_t Length = 0;
    uint16_t Type_Data = 0;
    uint32_t Timer = 0;
    uint32_t Options = 0;
};

struct TMQTT_Subscribe_Data {
    uint32_t Position = 0;
    uint32_t Length = 0;
    uint32_t Type_SubData = 0;
    std::string Input_Template;
    uint32_t Input_Template_Add = 0;
    std::string Output_Template;
    uint32_t Output_Template_Add = 0;
    uint32_t IP_Address = 0;
    uint16_t Port = 0;
    uint8_t Proto = 0;
};

// Default member values are the start values of a compilation.
struct TMQTT {
    uint32_t Mode = 0;
    uint32_t Time_Poll = 0;
    std::string Server_Address;
    uint32_t Server_Address_Add = 0;
    uint16_t Server_Port = 0;
    TMQTTPacket_ConnectData Connect_Data;
    int32_t Topic_Filter_Count = 0;
    std::vector<TMQTTString> Topic_Filters;
    uint32_t Topic_Filters_Add = 0;
    std::vector<int32_t> Topic_Filter_QoS;
    uint32_t Topic_Filter_QoS_Add = 0;
    std::vector<TMQTT_Subscribe_Data> Subscribe_Data;
    uint32_t Subscribe_Data_Add = 0;
    int32_t Publish_Topic_Count = 0;
    std::vector<TMQTT_Publish_Data> Publish_Data;
    uint32_t Publish_Data_Add = 0;
    uint32_t TLS_Flag = 0;
    uint32_t TLS_Server_Authentication = 0;
    std::string TLS_Server_Cert;
    uint32_t TLS_Server_Cert_Len = 0;
    uint32_t TLS_Server_Cert_Add = 0;
    uint32_t TLS_Client_Authentication = 0;
    std::string TLS_Client_Cert;
    uint32_t TLS_Client_Cert_Len = 0;
    uint32_t TLS_Client_Cert_Add = 0;
    std::string TLS_Client_Key;
    uint32_t TLS_Client_Key_Len = 0;
    uint32_t TLS_Client_Key_Add = 0;
    uint32_t TLS_Client_Key_Password = 0;
    std::string TLS_Client_Key_Pass;
    uint32_t TLS_Client_Key_Add_Pass = 0;
    std::string NTP_Server_Address;
    uint32_t NTP_Server_Address_Add = 0;
    uint32_t NTP_Server_Poll = 0;
};

// Bank 1 as the device sees it: raw bytes, fields placed by offset.
struct TParameter_Block {
    std::array<uint8_t, image::Bank1_Size> Bytes{};
};

// Start value of each DMX channel, channel 1 first.
struct DMX_Default_Table {
    std::array<uint8_t, image::DMX_Channels> Values{};
};

// Everything one compilation works on. Build_Banks makes a fresh one, so nothing of an earlier
// compilation can leak into the next.
struct CompileState {
    TParameter_Block Parameter_Block;
    TMQTT MQTT;
    DMX_Default_Table DMX_Table;
};
