#include "broker/BrokerSettings.h"

#include "common/FileReader.h"
#include "common/XmlDocument.h"
#include "image/ImageRecords.h"
#include "image/ParameterReader.h"
#include "params/ParGenFile.h"

namespace {

// The device takes any number other than 0 as on.
bool On(uint32_t number) { return number != 0; }

Broker_Settings From_Image(const TMQTT& m)
{
    const TMQTTPacket_ConnectData& c = m.Connect_Data;
    Broker_Settings s;
    s.server = m.Server_Address;
    s.port = m.Server_Port;
    s.client_id = c.ClientID.CString;
    s.keep_alive = c.KeepAliveInterval;
    s.clean_session = On(c.CleanSession);
    s.will = On(c.WillFlag);
    s.will_topic = c.Will.TopicName.CString;
    s.will_message = c.Will.WillMessage.CString;
    s.will_qos = c.Will.QoS;
    s.will_retained = On(c.Will.Retained);
    s.user_name = c.Username.CString;
    s.password = c.Password.CString;
    s.tls = On(m.TLS_Flag);
    s.verify_server = On(m.TLS_Server_Authentication);
    s.client_auth = On(m.TLS_Client_Authentication);
    s.server_certificate = m.TLS_Server_Cert;
    s.client_certificate = m.TLS_Client_Cert;
    s.client_key = m.TLS_Client_Key;
    s.client_key_password = m.TLS_Client_Key_Pass;
    return s;
}

// The compiler's reading is the device's: defaults for texts that are no number, numbers cut to
// their field. The port's own text tells a usable port from a stand-in.
Broker_Settings From_Document(const XmlDocument& doc)
{
    CompileState state;
    Read_Parameters(state, doc);
    Broker_Settings s = From_Image(state.MQTT);
    s.port_text = Parameters_Of(doc).Get_Text(Par::MQTT_Server_Port);
    return s;
}

}  // namespace

Broker_Settings Read_Broker_Settings(const std::string& pargen_path)
{
    if (!Project_File_Present(pargen_path)) {
        // Without the file the device gets the compiler's start values.
        Broker_Settings s = From_Image(CompileState{}.MQTT);
        s.port_text = ParameterSet::Defaults().Get_Text(Par::MQTT_Server_Port);
        return s;
    }
    XmlDocument doc;
    doc.Load_File(pargen_path);
    return From_Document(doc);
}

Broker_Settings Broker_Settings_Of(const ParameterSet& set)
{
    // Read as the file OK would write, so there is one reading of the values: the compiler's.
    XmlDocument doc;
    doc.Load_Text(Parameters_Text(set), "ParGen.xml");
    return From_Document(doc);
}
