/*
 * Reads ParGen.xml into the compile state: connection, TLS and NTP values into the TMQTT record,
 * Ethernet octets and DMX channel counts into the parameter block. Every number goes through
 * Device_Number with its pargen field, so a missing or unreadable element takes that field's
 * default and is cut to the field's width. Texts of missing elements become empty. The path
 * overload loads the document and hands it to the document overload, which sets Mode 2 before
 * reading any element.
 */
#include "image/ParameterReader.h"

#include "common/FileWriter.h"
#include "common/TextRules.h"
#include "common/XmlDocument.h"
#include "image/ImageLayout.h"
#include "image/NumberFields.h"
#include "image/ParameterBlock.h"


namespace {

using namespace image;

std::string Key_Text(pugi::xml_node root, const char* key)
{
    // Child_Element gives a null node for an absent element, so a missing key reads as empty text,
    // which Device_Number turns into the field's default.
    pugi::xml_node e = Child_Element(root, key);
    return e ? Node_Text(e) : std::string();
}

uint32_t Key_Number(pugi::xml_node root, const Number_Field& field)
{
    return Device_Number(Key_Text(root, field.key), field);
}

void Read_Connection(pugi::xml_node root, TMQTT& m)
{
    m.Server_Address = Key_Text(root, "MQTT_Server_URL");
    m.Server_Port = static_cast<uint16_t>(Key_Number(root, pargen::Server_Port));
    TMQTTPacket_ConnectData& c = m.Connect_Data;
    c.ClientID.CString = Key_Text(root, "MQTT_Client_ID");
    c.KeepAliveInterval = static_cast<uint16_t>(Key_Number(root, pargen::Keep_Alive));
    c.CleanSession = static_cast<uint8_t>(Key_Number(root, pargen::Clean_Session));
    c.WillFlag = static_cast<uint8_t>(Key_Number(root, pargen::Will_Flag));
    c.Will.TopicName.CString = Key_Text(root, "MQTT_Will_Topic_Name");
    c.Will.WillMessage.CString = Key_Text(root, "MQTT_Will_Message");
    c.Will.Retained = static_cast<uint8_t>(Key_Number(root, pargen::Will_Retained));
    c.Will.QoS = static_cast<uint8_t>(Key_Number(root, pargen::Will_QoS));
    c.Username.CString = Key_Text(root, "MQTT_Username");
    c.Password.CString = Key_Text(root, "MQTT_Password");
    m.Time_Poll = Key_Number(root, pargen::Send_Time);
}

void Put_Octets(pugi::xml_node root, const Octet_Field& field, TParameter_Block& block,
                size_t offset)
{
    // The switch element is read once for all four octets; a field with no switch key always
    // counts as used.
    const bool used = Octets_Used(field, [&](const char* key) { return Key_Text(root, key); });
    for (int i = 0; i < 4; ++i) {
        const std::string key = Octet_Key(field, i);
        // Each octet reads its own element; for i = 2 of the gateway that is Ethernet_GAT3. An
        // unused gateway or DNS gets 255 in every byte. The key string outlives the call, as Octet
        // requires.
        Set_Block_U8(block, offset + i, used ? Key_Number(root, Octet(field, i, key)) : 255);
    }
}

void Read_Ethernet(pugi::xml_node root, TParameter_Block& block)
{
    Put_Octets(root, pargen::Ethernet_IP, block, Offset_IP_Address);
    Put_Octets(root, pargen::Ethernet_Mask, block, Offset_Subnet_Mask);
    Put_Octets(root, pargen::Ethernet_Gateway, block, Offset_Gateway);
    Put_Octets(root, pargen::Ethernet_DNS, block, Offset_DNS_Server);
}

void Read_TLS_And_NTP(pugi::xml_node root, TMQTT& m)
{
    m.TLS_Flag = Key_Number(root, pargen::TLS_Enable);
    m.TLS_Server_Authentication = Key_Number(root, pargen::TLS_Server_Auth);
    m.TLS_Server_Cert = Key_Text(root, "TLS_Server_Auth_Certificate");
    m.TLS_Client_Authentication = Key_Number(root, pargen::TLS_Client_Auth);
    m.TLS_Client_Cert = Key_Text(root, "TLS_Client_Auth_Certificate");
    m.TLS_Client_Key = Key_Text(root, "TLS_Client_Auth_Key");
    m.TLS_Client_Key_Pass = Key_Text(root, "TLS_Client_Auth_Key_Password");
    m.NTP_Server_Address = Key_Text(root, "NTP_Server_URL");
    m.NTP_Server_Poll = Key_Number(root, pargen::NTP_Poll);
}

void Read_DMX_Line(pugi::xml_node root, TParameter_Block& block)
{
    // Direction reduces to 0 or 1, so only a reading of exactly 0 means input; a missing element
    // takes default 1, output.
    const bool input = Key_Number(root, pargen::DMX_Direction) == 0;
    auto channels = static_cast<uint16_t>(Key_Number(root, pargen::DMX_Channels));
    // Only one direction gets the channel count and the other gets 0: DMX_DMX 0 with
    // DMX_Num_Channels 100 gives input 100 and output 0.
    Set_Block_U16(block, Offset_DMX_In_Channels, input ? channels : 0);
    Set_Block_U16(block, Offset_DMX_Out_Channels, input ? 0 : channels);
}

}  // namespace

// Value-initialisation resets every member to TMQTT's own start values.
void Init_MQTT(TMQTT& mqtt) { mqtt = TMQTT{}; }

void Read_Parameters(CompileState& state, const std::string& pargen_path)
{
    // A missing file returns without touching the state, so the Init values and Mode 0 stay.
    if (!Project_File_Present(pargen_path)) return;
    XmlDocument doc;
    doc.Load_File(pargen_path);
    Read_Parameters(state, doc);
}

void Read_Parameters(CompileState& state, const XmlDocument& doc)
{
    pugi::xml_node root = doc.Root();
    // The mere presence of the file selects the full topic records.
    state.MQTT.Mode = 2;
    Read_DMX_Line(root, state.Parameter_Block);
    Read_Connection(root, state.MQTT);
    Read_Ethernet(root, state.Parameter_Block);
    Read_TLS_And_NTP(root, state.MQTT);
}
