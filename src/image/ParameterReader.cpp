#include "image/ParameterReader.h"

#include "common/FileWriter.h"
#include "common/TextRules.h"
#include "common/XmlDocument.h"
#include "image/ImageLayout.h"
#include "image/ParameterBlock.h"


namespace {

using namespace image;

std::string Key_Text(pugi::xml_node root, const char* key)
{
    pugi::xml_node e = Child_Element(root, key);
    return e ? Node_Text(e) : std::string();
}

// Narrow targets keep the low-order bits, hence the unsigned result.
uint32_t Key_Number(pugi::xml_node root, const char* key, int32_t def)
{
    return static_cast<uint32_t>(Text_To_Int(Key_Text(root, key), def));
}

void Read_Connection(pugi::xml_node root, TMQTT& m)
{
    m.Server_Address = Key_Text(root, "MQTT_Server_URL");
    m.Server_Port = static_cast<uint16_t>(Key_Number(root, "MQTT_Server_Port", 1883));
    TMQTTPacket_ConnectData& c = m.Connect_Data;
    c.ClientID.CString = Key_Text(root, "MQTT_Client_ID");
    c.KeepAliveInterval = static_cast<uint16_t>(Key_Number(root, "MQTT_Keep_Alive", 0));
    c.CleanSession = static_cast<uint8_t>(Key_Number(root, "MQTT_Clean_Session", 0));
    c.WillFlag = static_cast<uint8_t>(Key_Number(root, "MQTT_WillFlag", 0));
    c.Will.TopicName.CString = Key_Text(root, "MQTT_Will_Topic_Name");
    c.Will.WillMessage.CString = Key_Text(root, "MQTT_Will_Message");
    c.Will.Retained = static_cast<uint8_t>(Key_Number(root, "MQTT_Will_Retained", 0));
    c.Will.QoS = static_cast<uint8_t>(Key_Number(root, "MQTT_Will_QoS", 0));
    c.Username.CString = Key_Text(root, "MQTT_Username");
    c.Password.CString = Key_Text(root, "MQTT_Password");
    m.Time_Poll = Key_Number(root, "MQTT_ASync_Send_Time", 10);
}

void Read_Octets(pugi::xml_node root, const char* prefix, const int32_t (&defs)[4], uint8_t (&out)[4])
{
    for (int i = 0; i < 4; ++i) {
        std::string key = prefix + std::to_string(i + 1);
        out[i] = static_cast<uint8_t>(Key_Number(root, key.c_str(), defs[i]));
    }
}

void Put_Octets(TParameter_Block& block, size_t offset, const uint8_t (&octets)[4])
{
    for (size_t i = 0; i < 4; ++i) Set_Block_U8(block, offset + i, octets[i]);
}

// A gateway or DNS server is used only when its switch holds exactly "1"; otherwise the device
// gets the all-ones address.
void Put_Optional_Octets(TParameter_Block& block, size_t offset, const uint8_t (&octets)[4],
                         const std::string& switch_text)
{
    const uint8_t unused[4] = {255, 255, 255, 255};
    Put_Octets(block, offset, switch_text == "1" ? octets : unused);
}

void Read_Ethernet(pugi::xml_node root, TParameter_Block& block)
{
    uint8_t ip[4], mask[4], gateway[4], dns[4];
    Read_Octets(root, "Ethernet_IP", {192, 168, 0, 10}, ip);
    Read_Octets(root, "Ethernet_SM", {255, 255, 255, 0}, mask);
    Read_Octets(root, "Ethernet_GAT", {192, 168, 0, 1}, gateway);
    std::string gateway_switch = Key_Text(root, "Ethernet_EN_GAT");
    Read_Octets(root, "Ethernet_DNS", {8, 8, 8, 8}, dns);
    std::string dns_switch = Key_Text(root, "Ethernet_EN_DNS");
    Put_Octets(block, Offset_IP_Address, ip);
    Put_Octets(block, Offset_Subnet_Mask, mask);
    Put_Optional_Octets(block, Offset_Gateway, gateway, gateway_switch);
    Put_Optional_Octets(block, Offset_DNS_Server, dns, dns_switch);
}

void Read_TLS_And_NTP(pugi::xml_node root, TMQTT& m)
{
    m.TLS_Flag = Key_Number(root, "TLS_Enable", 0);
    m.TLS_Server_Authentication = Key_Number(root, "TLS_En_Server_Auth", 0);
    m.TLS_Server_Cert = Key_Text(root, "TLS_Server_Auth_Certificate");
    m.TLS_Client_Authentication = Key_Number(root, "TLS_En_Client_Auth", 0);
    m.TLS_Client_Cert = Key_Text(root, "TLS_Client_Auth_Certificate");
    m.TLS_Client_Key = Key_Text(root, "TLS_Client_Auth_Key");
    m.TLS_Client_Key_Pass = Key_Text(root, "TLS_Client_Auth_Key_Password");
    m.NTP_Server_Address = Key_Text(root, "NTP_Server_URL");
    m.NTP_Server_Poll = Key_Number(root, "NTP_Poll_Time", 1000);
}

// Direction 0 is DMX input; every other value counts as output.
void Read_DMX_Line(pugi::xml_node root, TParameter_Block& block)
{
    uint32_t direction = Key_Number(root, "DMX_DMX", 1);
    auto channels = static_cast<uint16_t>(Key_Number(root, "DMX_Num_Channels", 512));
    Set_Block_U16(block, Offset_DMX_In_Channels, direction == 0 ? channels : 0);
    Set_Block_U16(block, Offset_DMX_Out_Channels, direction == 0 ? 0 : channels);
}

}  // namespace

void Init_MQTT(TMQTT& mqtt) { mqtt = TMQTT{}; }

void Read_Parameters(CompileState& state, const std::string& pargen_path)
{
    if (!Project_File_Present(pargen_path)) return;
    XmlDocument doc;
    doc.Load_File(pargen_path);
    pugi::xml_node root = doc.Root();
    // The mere presence of the file selects the full topic records.
    state.MQTT.Mode = 2;
    Read_DMX_Line(root, state.Parameter_Block);
    Read_Connection(root, state.MQTT);
    Read_Ethernet(root, state.Parameter_Block);
    Read_TLS_And_NTP(root, state.MQTT);
}
