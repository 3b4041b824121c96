/*
 * Lays out bank 2's MQTT region: the fixed header, then the texts the header points at, then the
 * subscription tables and their texts, then the publication records and their texts. Each writer
 * appends its fields in a fixed order and returns the next position, so the order of the calls
 * here is the image layout. It must agree with the region offsets already stored in the record's
 * *_Add and Address fields. This code only writes those offsets, turning each into a device
 * address by adding `base`.
 */
#include "image/PutMQTT.h"

#include "image/LittleEndian.h"
#include "image/PutPrimitives.h"

using namespace image;

namespace {

size_t Put_Will(const TMQTTPacket_WillOption& w, uint32_t base, size_t pos, std::string& buf)
{
    // Struct_ID goes out as four raw bytes, not as a number.
    pos = Put_Bytes(w.Struct_ID, 4, pos, buf);
    pos = Put_I32(w.Struct_Version, pos, buf);
    // Each string record takes 12 bytes, so the will record is 4 + 4 + 12 + 12 + 1 + 1 = 34 bytes.
    pos = Put_MQTTString(w.TopicName, pos, buf, base);
    pos = Put_MQTTString(w.WillMessage, pos, buf, base);
    pos = Put_U8(w.Retained, pos, buf);
    return Put_U8(w.QoS, pos, buf);
}

size_t Put_Connect_Data(const TMQTTPacket_ConnectData& c, uint32_t base, size_t pos,
                        std::string& buf)
{
    pos = Put_Bytes(c.Struct_ID, 4, pos, buf);
    pos = Put_I32(c.Struct_Version, pos, buf);
    pos = Put_U8(c.MQTTVersion, pos, buf);
    pos = Put_MQTTString(c.ClientID, pos, buf, base);
    pos = Put_U16(c.KeepAliveInterval, pos, buf);
    pos = Put_U8(c.CleanSession, pos, buf);
    pos = Put_U8(c.WillFlag, pos, buf);
    // The will record sits inline between WillFlag and Username; the whole connect record comes to
    // 83 bytes.
    pos = Put_Will(c.Will, base, pos, buf);
    pos = Put_MQTTString(c.Username, pos, buf, base);
    return Put_MQTTString(c.Password, pos, buf, base);
}

// In the image each TLS text's address comes before its length.
size_t Put_TLS(const TMQTT& m, uint32_t base, size_t pos, std::string& buf)
{
    // The TLS flags go out as full 32-bit words, matching their 4-byte pargen fields.
    pos = Put_U32(m.TLS_Flag, pos, buf);
    pos = Put_U32(m.TLS_Server_Authentication, pos, buf);
    pos = Put_Address(m.TLS_Server_Cert_Add, pos, buf, base);
    pos = Put_U32(m.TLS_Server_Cert_Len, pos, buf);
    pos = Put_U32(m.TLS_Client_Authentication, pos, buf);
    pos = Put_Address(m.TLS_Client_Cert_Add, pos, buf, base);
    pos = Put_U32(m.TLS_Client_Cert_Len, pos, buf);
    pos = Put_Address(m.TLS_Client_Key_Add, pos, buf, base);
    pos = Put_U32(m.TLS_Client_Key_Len, pos, buf);
    // Here the word comes before the address, the reverse of the three texts above.
    pos = Put_U32(m.TLS_Client_Key_Password, pos, buf);
    return Put_Address(m.TLS_Client_Key_Add_Pass, pos, buf, base);
}

size_t Put_Header(const TMQTT& m, uint32_t base, size_t pos, std::string& buf)
{
    // The header is written field by field with no padding; inserting or reordering a field shifts
    // every later offset in the region.
    pos = Put_U32(m.Mode, pos, buf);
    pos = Put_U32(m.Time_Poll, pos, buf);
    pos = Put_Address(m.Server_Address_Add, pos, buf, base);
    pos = Put_U16(m.Server_Port, pos, buf);
    pos = Put_Connect_Data(m.Connect_Data, base, pos, buf);
    // Only counts and addresses go into the header; the lists themselves follow after the
    // parameter texts.
    pos = Put_I32(m.Topic_Filter_Count, pos, buf);
    pos = Put_Address(m.Topic_Filters_Add, pos, buf, base);
    pos = Put_Address(m.Topic_Filter_QoS_Add, pos, buf, base);
    pos = Put_Address(m.Subscribe_Data_Add, pos, buf, base);
    pos = Put_I32(m.Publish_Topic_Count, pos, buf);
    pos = Put_Address(m.Publish_Data_Add, pos, buf, base);
    pos = Put_TLS(m, base, pos, buf);
    pos = Put_Address(m.NTP_Server_Address_Add, pos, buf, base);
    pos = Put_U32(m.NTP_Server_Poll, pos, buf);
    // Put_String writes nothing for an empty text, so empty texts have no terminator of their own
    // to point at. This byte brings the header to 174 bytes.
    return Put_U8(0, pos, buf);  // the empty text every empty address points at
}

size_t Put_Parameter_Texts(const TMQTT& m, size_t pos, std::string& buf)
{
    const TMQTTPacket_ConnectData& c = m.Connect_Data;
    // The header's addresses point into this sequence, so the order of this list fixes where each
    // text lies; an empty text takes no bytes.
    for (const std::string* text :
         {&m.Server_Address, &c.ClientID.CString, &c.Will.TopicName.CString,
          &c.Will.WillMessage.CString, &c.Username.CString, &c.Password.CString,
          &m.TLS_Server_Cert, &m.TLS_Client_Cert, &m.TLS_Client_Key, &m.TLS_Client_Key_Pass,
          &m.NTP_Server_Address})
        pos = Put_String(*text, pos, buf);
    return pos;
}

size_t Put_Subscribe_Record(const TMQTT_Subscribe_Data& s, uint32_t base, size_t pos,
                            std::string& buf)
{
    // A subscribe record is 4 + 4 + 4 + 4 + 4 + 4 + 2 + 1 = 27 bytes.
    pos = Put_U32(s.Position, pos, buf);
    pos = Put_U32(s.Length, pos, buf);
    pos = Put_U32(s.Type_SubData, pos, buf);
    pos = Put_Address(s.Input_Template_Add, pos, buf, base);
    pos = Put_Address(s.Output_Template_Add, pos, buf, base);
    pos = Put_U32(s.IP_Address, pos, buf);
    pos = Put_U16(s.Port, pos, buf);
    return Put_U8(s.Proto, pos, buf);
}

size_t Put_Subscriptions(const TMQTT& m, uint32_t base, size_t pos, std::string& buf)
{
    // Filters appear twice: first as 12-byte string records, then as the texts those records point
    // at.
    for (const TMQTTString& f : m.Topic_Filters) pos = Put_MQTTString(f, pos, buf, base);
    for (const TMQTTString& f : m.Topic_Filters) pos = Put_String(f.CString, pos, buf);
    // One 4-byte QoS word per filter; Read_Topics pushes a filter, a QoS and a subscribe record
    // together, so the three lists have equal length.
    for (int32_t qos : m.Topic_Filter_QoS) pos = Put_I32(qos, pos, buf);
    for (const TMQTT_Subscribe_Data& s : m.Subscribe_Data)
        pos = Put_Subscribe_Record(s, base, pos, buf);
    // Each subscription's input and output texts follow all the records, in row order; empty
    // templates take no bytes.
    for (const TMQTT_Subscribe_Data& s : m.Subscribe_Data) {
        pos = Put_String(s.Input_Template, pos, buf);
        pos = Put_String(s.Output_Template, pos, buf);
    }
    return pos;
}

size_t Put_Publish_Record(const TMQTT_Publish_Data& p, uint32_t base, size_t pos,
                          std::string& buf)
{
    // A publish record is 4 + 12 + 1 + 4 + 4 + 4 + 4 + 4 + 2 + 2 + 4 + 4 = 49 bytes.
    pos = Put_Address(p.Desc_Add, pos, buf, base);
    pos = Put_MQTTString(p.Publish_Topic, pos, buf, base);
    pos = Put_U8(p.Retained, pos, buf);
    pos = Put_I32(p.QoS, pos, buf);
    pos = Put_Address(p.Input_Template_Add, pos, buf, base);
    pos = Put_Address(p.Output_Template_Add, pos, buf, base);
    pos = Put_U32(p.Source_IP_Address, pos, buf);
    pos = Put_U32(p.Position, pos, buf);
    pos = Put_U16(p.Length, pos, buf);
    pos = Put_U16(p.Type_Data, pos, buf);
    pos = Put_U32(p.Timer, pos, buf);
    return Put_U32(p.Options, pos, buf);
}

size_t Put_Publications(const TMQTT& m, uint32_t base, size_t pos, std::string& buf)
{
    for (const TMQTT_Publish_Data& p : m.Publish_Data) pos = Put_Publish_Record(p, base, pos, buf);
    // Each publication's four texts are written together, record by record, after all the records.
    for (const TMQTT_Publish_Data& p : m.Publish_Data) {
        pos = Put_String(p.Description, pos, buf);
        pos = Put_String(p.Publish_Topic.CString, pos, buf);
        pos = Put_String(p.Input_Template, pos, buf);
        pos = Put_String(p.Output_Template, pos, buf);
    }
    return pos;
}

}  // namespace

size_t Put_MQTT(const TMQTT& mqtt, uint32_t base, size_t pos, std::string& buf)
{
    // The four parts follow one another with no gap, each starting where the previous one ended,
    // and all use the same base.
    pos = Put_Header(mqtt, base, pos, buf);
    pos = Put_Parameter_Texts(mqtt, pos, buf);
    pos = Put_Subscriptions(mqtt, base, pos, buf);
    return Put_Publications(mqtt, base, pos, buf);
}
