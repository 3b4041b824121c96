/*
 * Generates the benchmark project as three XML files: a parameter file carrying full TLS texts, a
 * topic file of 1024 publish rows and a DMX file of 512 rows. Write_Project works out how much of
 * bank 2 is left after the slack, a fixed 686 bytes and the parameter texts, and Topic_File
 * spreads that room evenly over the rows, so the compiled bank 2 ends just below its limit. Texts
 * feeds both the parameter file and that sum, so lengthening any text shortens every topic.
 * Project_Dir writes a fresh copy into a unique temporary folder and removes the folder when
 * destroyed.
 */
#include "LargeProject.h"

#include "common/FileWriter.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr size_t Rows = 1024;
constexpr size_t Bank2_Limit = 524288;
constexpr size_t Slack = 300;  // how far below the limit the project ends

// Builds PEM-shaped text from `lines` lines of 64 characters each. The character index (i*7 +
// k*13) % 64 depends only on position, so every run writes the same bytes.
std::string Certificate(const char* kind, size_t lines)
{
    std::string pem = std::string("-----BEGIN ") + kind + "-----\n";
    for (size_t i = 0; i < lines; ++i) {
        std::string line;
        for (size_t k = 0; k < 64; ++k) line += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 7 + k * 13) % 64];
        pem += line + "\n";
    }
    return pem + "-----END " + kind + "-----\n";
}

struct Texts {
    std::string server = "mqtt-broker.stage-control.example.net", client = "gwd5210-hall-a-01",
                will_topic = "site/hall-a/gateways/gwd5210-01/status", will = "offline",
                user = "stage-operator", password = "correct-horse-battery-staple",
                server_cert = Certificate("CERTIFICATE", 20), client_cert = Certificate("CERTIFICATE", 18),
                client_key = Certificate("PRIVATE KEY", 16), key_pass = "key-passphrase",
                ntp = "pool.ntp.org";
    // Each of the 11 texts counts with one byte more than its length.
    size_t Bytes() const
    {
        size_t n = 0;
        for (const std::string* t : {&server, &client, &will_topic, &will, &user, &password,
                                     &server_cert, &client_cert, &client_key, &key_pass, &ntp})
            n += t->size() + 1;
        return n;
    }
};

// Grows a readable text to exactly `length` bytes.
std::string Fill(std::string text, size_t length, const char* filler)
{
    while (text.size() < length) text += filler;
    // Cuts off the part of the last filler that overshoots, so the result is exactly `length`
    // bytes; a text already longer than `length` is truncated too.
    text.resize(length);
    return text;
}

// Only the double quote, the ampersand and the less-than sign are replaced, which is enough for
// both attribute values and element text.
std::string Escape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '"') out += "&quot;";
        else if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else out += c;
    }
    return out;
}

std::string Element(const char* name, const std::string& value)
{
    return std::string("<") + name + ">" + Escape(value) + "</" + name + ">";
}

std::string Parameter_File(const Texts& t)
{
    std::string x = "<Par_Gen>";
    x += Element("MQTT_Server_URL", t.server) + Element("MQTT_Server_Port", "8883") +
         Element("MQTT_Client_ID", t.client) + Element("MQTT_Keep_Alive", "60") +
         Element("MQTT_Clean_Session", "1") + Element("MQTT_WillFlag", "1") +
         Element("MQTT_Will_Topic_Name", t.will_topic) + Element("MQTT_Will_Message", t.will) +
         Element("MQTT_Will_Retained", "1") + Element("MQTT_Will_QoS", "1") +
         Element("MQTT_Username", t.user) + Element("MQTT_Password", t.password) +
         Element("MQTT_ASync_Send_Time", "10");
    const char* octets[][2] = {{"Ethernet_IP", "192.168.10.50"}, {"Ethernet_SM", "255.255.255.0"},
                               {"Ethernet_GAT", "192.168.10.1"}, {"Ethernet_DNS", "192.168.10.2"}};
    // Splits each dotted address into four numbered elements, e.g. Ethernet_IP1 = 192 through
    // Ethernet_IP4 = 50. For the last part find gives npos, so substr takes the rest and `rest`
    // becomes empty.
    for (auto& [prefix, dotted] : octets) {
        std::string rest = dotted;
        for (int i = 1; i <= 4; ++i) {
            size_t dot = rest.find('.');
            x += Element((prefix + std::to_string(i)).c_str(), rest.substr(0, dot));
            rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
        }
    }
    x += Element("Ethernet_EN_GAT", "1") + Element("Ethernet_EN_DNS", "1") + Element("TLS_Enable", "1") +
         Element("TLS_En_Server_Auth", "1") + Element("TLS_Server_Auth_Certificate", t.server_cert) +
         Element("TLS_En_Client_Auth", "1") + Element("TLS_Client_Auth_Certificate", t.client_cert) +
         Element("TLS_Client_Auth_Key", t.client_key) +
         Element("TLS_Client_Auth_Key_Password", t.key_pass) + Element("NTP_Server_URL", t.ntp) +
         Element("NTP_Poll_Time", "3600") + Element("DMX_DMX", "0") + Element("DMX_Num_Channels", "512");
    return x + "</Par_Gen><!--SW_VERSION = 1.000-->";
}

// Publish rows whose texts share out the room left in bank 2.
std::string Topic_File(size_t room)
{
    // The room must be large enough that per_row exceeds 208, or topic_len wraps around. For
    // example, a room of 400,000 gives 390 - 52 = 338 per row and topics of 338 - 48 - 160 = 130
    // bytes.
    size_t per_row = room / Rows - 49 - 3;  // record and three zero bytes
    size_t mnemonic_len = 48, template_len = 160, topic_len = per_row - mnemonic_len - template_len;
    std::string rows;
    for (size_t i = 0; i < Rows; ++i) {
        std::string n = std::to_string(i + 1);
        std::string topic = Fill("site/hall-a/stage/lighting/universe-1/channel-" + n + "/", topic_len, "dimmer-level/");
        // The text is filled to two bytes short, and the closing quote and brace make up exactly
        // template_len.
        std::string tmpl = Fill("{\"device\":\"gwd5210-01\",\"channel\":" + n + ",\"value\":$VALUE$,\"unit\":\"percent\",\"meta\":\"",
                                template_len - 2, "x") + "\"}";
        std::string mnemonic = Fill("Hall A channel " + n + " ", mnemonic_len, "dimmer ");
        // Row i varies its attributes: Retained alternates N and Y, QoS cycles 0, 1, 2, and every
        // fourth row, starting with row 0, is Float.
        rows += "<row Topic=\"" + Escape(topic) + "\" Retained=\"" + (i % 2 ? "Y" : "N") + "\" QoS=\"" +
                std::to_string(i % 3) + "\" DataType=\"" + (i % 4 ? "Int" : "Float") +
                "\" Dimension=\"2\" Position=\"" + std::to_string(i) +
                "\" IPAddress=\"\" InputTemplate=\"\" Template=\"" + Escape(tmpl) +
                "\" OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"Y\" Time=\"1000\" Mnemonic=\"" + Escape(mnemonic) + "\"/>";
    }
    return "<MQTT_Set_Topic><MQTT_Publish>" + rows +
           "</MQTT_Publish><MQTT_Subscribe></MQTT_Subscribe></MQTT_Set_Topic><!--SW_VERSION = 1.005-->";
}

std::string DMX_File()
{
    std::string rows;
    for (int i = 0; i < 512; ++i)
        rows += "<Row Default_Value=\"" + std::to_string(i % 256) + "\" Mnemonic=\"Channel " + std::to_string(i + 1) + "\"/>";
    return "<DMX_Default_Values>" + rows + "</DMX_Default_Values><!--SW_VERSION = 1.000-->";
}

}  // namespace

void Write_Project(const std::string& dir)
{
    std::filesystem::create_directories(dir + "/bin");
    Texts t;
    size_t room = Bank2_Limit - Slack - 686 - t.Bytes();
    Write_File_Replacing(dir + "/ParGen.xml", Parameter_File(t));
    Write_File_Replacing(dir + "/MQTT_Set_Topic.xml", Topic_File(room));
    Write_File_Replacing(dir + "/DMX_Default_Values.xml", DMX_File());
}

Project_Dir::Project_Dir()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "benchbuild.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place inside tmpl's buffer, which is why tmpl must stay a
    // modifiable string.
    path = mkdtemp(tmpl.data());
    Write_Project(path);
}

Project_Dir::~Project_Dir() { std::filesystem::remove_all(path); }
