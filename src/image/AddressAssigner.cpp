/*
 * Lays out bank 2's variable region by walking one running offset c that starts at Header_Size.
 * Each placed text takes its bytes plus a zero terminator, and each list takes its fixed-size
 * slots before the texts they point at. The functions run in a fixed order: parameter texts, then
 * subscriptions, then publications. The offsets only come out right if the writer emits the same
 * items in the same order.
 */
#include "image/AddressAssigner.h"

#include "image/ImageLayout.h"

namespace {

using namespace image;

// Offsets beyond 32 bits only occur in projects that Build_Banks refuses afterwards.
uint32_t Narrow(uint64_t c) { return static_cast<uint32_t>(c); }

// A text outside a TMQTTString: empty ones point at the header's final zero byte.
uint32_t Place_Text(const std::string& text, uint64_t& c)
{
    // An empty text uses no space. Worked example: with c at 1000, "abc" is placed at 1000 and c
    // moves to 1004.
    if (text.empty()) return Empty_String_Offset;
    // The offset stored is cut to 32 bits, but c stays wide, so the total still shows any
    // overflow.
    uint32_t at = Narrow(c);
    c += text.size() + 1;
    return at;
}

// An empty TMQTTString is a null address with length 0.
void Place_MQTTString(TMQTTString& s, uint64_t& c)
{
    s.Len = static_cast<int32_t>(s.CString.size());
    // Unlike plain texts, an empty TMQTTString gets address 0, with its Len already set to 0.
    s.Address = s.CString.empty() ? 0 : Place_Text(s.CString, c);
}

void Place_Parameter_Texts(TMQTT& m, uint64_t& c)
{
    m.Server_Address_Add = Place_Text(m.Server_Address, c);
    TMQTTPacket_ConnectData& cd = m.Connect_Data;
    for (TMQTTString* s : {&cd.ClientID, &cd.Will.TopicName, &cd.Will.WillMessage, &cd.Username,
                           &cd.Password})
        Place_MQTTString(*s, c);
    m.TLS_Server_Cert_Add = Place_Text(m.TLS_Server_Cert, c);
    // Each length is the byte count without the terminator. An empty certificate gets
    // Empty_String_Offset and length 0.
    m.TLS_Server_Cert_Len = Narrow(m.TLS_Server_Cert.size());
    m.TLS_Client_Cert_Add = Place_Text(m.TLS_Client_Cert, c);
    m.TLS_Client_Cert_Len = Narrow(m.TLS_Client_Cert.size());
    m.TLS_Client_Key_Add = Place_Text(m.TLS_Client_Key, c);
    m.TLS_Client_Key_Len = Narrow(m.TLS_Client_Key.size());
    m.TLS_Client_Key_Add_Pass = Place_Text(m.TLS_Client_Key_Pass, c);
    m.NTP_Server_Address_Add = Place_Text(m.NTP_Server_Address, c);
}

// Empty lists keep address 0, which the writer turns into the header's own address.
void Place_Subscriptions(TMQTT& m, uint64_t& c)
{
    uint64_t n = m.Subscribe_Data.size();
    m.Topic_Filter_Count = static_cast<int32_t>(n);
    // The addresses are cleared first, so a list that was empty keeps no offset left over from
    // earlier.
    m.Topic_Filters_Add = m.Topic_Filter_QoS_Add = m.Subscribe_Data_Add = 0;
    if (n == 0) return;
    m.Topic_Filters_Add = Narrow(c);
    // All n topic filter slots come first, then their texts. For example, with n = 2 the filter
    // texts start at Topic_Filters_Add + 2 * MQTTString_Size.
    c += MQTTString_Size * n;
    for (TMQTTString& filter : m.Topic_Filters) Place_MQTTString(filter, c);
    m.Topic_Filter_QoS_Add = Narrow(c);
    // The QoS array and the subscribe records lie back to back. The records start QoS_Size * n
    // bytes after the QoS array, and their template texts come after both.
    m.Subscribe_Data_Add = Narrow(c + QoS_Size * n);
    c += (QoS_Size + Subscribe_Record_Size) * n;
    for (TMQTT_Subscribe_Data& s : m.Subscribe_Data) {
        s.Input_Template_Add = Place_Text(s.Input_Template, c);
        s.Output_Template_Add = Place_Text(s.Output_Template, c);
    }
}

void Place_Publications(TMQTT& m, uint64_t& c)
{
    uint64_t n = m.Publish_Data.size();
    m.Publish_Topic_Count = static_cast<int32_t>(n);
    m.Publish_Data_Add = 0;
    if (n == 0) return;
    m.Publish_Data_Add = Narrow(c);
    // All publish records come first. Each record's texts then follow in record order:
    // description, topic, input template, output template.
    c += Publish_Record_Size * n;
    for (TMQTT_Publish_Data& p : m.Publish_Data) {
        p.Desc_Add = Place_Text(p.Description, c);
        Place_MQTTString(p.Publish_Topic, c);
        p.Input_Template_Add = Place_Text(p.Input_Template, c);
        p.Output_Template_Add = Place_Text(p.Output_Template, c);
    }
}

}  // namespace

uint64_t Assign_Addresses(TMQTT& mqtt)
{
    // Offsets below Header_Size belong to the header itself.
    uint64_t c = Header_Size;
    Place_Parameter_Texts(mqtt, c);
    Place_Subscriptions(mqtt, c);
    Place_Publications(mqtt, c);
    return c;
}
