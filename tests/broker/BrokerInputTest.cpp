// What the broker test makes of the project's values before it connects: the values the device
// gets, the ones it cannot use, and the TLS material, which passes through private files only.
#include "BrokerCases.h"

#include "broker/PrivateFolder.h"
#include "params/ParGenFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

namespace {

using Cause = Broker_Cause;
namespace fs = std::filesystem;

// Points the system's temporary folder at a folder of the test's own, to see what is left there.
struct Own_Temp_Folder {
    TempDir dir;
    std::string previous = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    Own_Temp_Folder() { setenv("TMPDIR", dir.path.c_str(), 1); }
    ~Own_Temp_Folder()
    {
        if (previous.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", previous.c_str(), 1);
    }
    bool Empty() const { return fs::is_empty(dir.path); }
};

unsigned Mode(const std::string& path)
{
    struct stat st{};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

struct Input_Case {
    const char* name;
    std::function<void(Broker_Settings&)> adjust;
    Cause cause;
};

// A closed port stands behind every case: a test that got as far as connecting would end in
// Connection_Refused.
Broker_Test_Result Expect_Stopped_Before_Connecting(const Broker_Settings& base,
                                                    const Input_Case& c)
{
    SCOPED_TRACE(c.name);
    Broker_Settings s = base;
    c.adjust(s);
    const Broker_Test_Result r = Test_Broker(s);
    EXPECT_EQ(r.cause, c.cause) << r.detail;
    EXPECT_EQ(r.stage, Broker_Stage::None);
    return r;
}

TEST(BrokerInput, ValuesTheDeviceCannotUseStopTheTestBeforeConnecting)
{
    Closed_Port closed;
    const Input_Case cases[] = {
        {"empty server", [](Broker_Settings& s) { s.server = ""; }, Cause::Empty_Server},
        {"blank server", [](Broker_Settings& s) { s.server = "  \t"; }, Cause::Empty_Server},
        {"port no number", [](Broker_Settings& s) { s.port_text = "18x3"; }, Cause::Bad_Port},
        {"port empty", [](Broker_Settings& s) { s.port_text = ""; }, Cause::Bad_Port},
        {"port 0", [](Broker_Settings& s) { s.port_text = "0"; }, Cause::Bad_Port},
        {"port 65536", [](Broker_Settings& s) { s.port_text = "65536"; }, Cause::Bad_Port},
        {"will without topic",
         [](Broker_Settings& s) { s.will = true; },
         Cause::Bad_Will},
        {"will topic with a wildcard",
         [](Broker_Settings& s) {
             s.will = true;
             s.will_topic = "site/#";
         },
         Cause::Bad_Will},
        {"will QoS 3",
         [](Broker_Settings& s) {
             s.will = true;
             s.will_topic = "site/status";
             s.will_qos = 3;
         },
         Cause::Bad_Will},
        {"password without user name", [](Broker_Settings& s) { s.password = "pw"; },
         Cause::Password_Without_User},
        {"empty client id without clean session",
         [](Broker_Settings& s) {
             s.client_id = "";
             s.clean_session = false;
         },
         Cause::Refused_Client_Id},
    };
    for (const Input_Case& c : cases) Expect_Stopped_Before_Connecting(Plain(closed.port), c);

    // A will that is switched off is not looked at.
    Broker_Settings unused_will = Plain(closed.port);
    unused_will.will_qos = 7;
    EXPECT_EQ(Test_Broker(unused_will).cause, Cause::Connection_Refused);
}

TEST(BrokerInput, TlsMaterialThatCannotBeUsedIsNamedAndNoFileStays)
{
    const Test_Certificates& certificates = Test_Certificates::Get();
    ASSERT_EQ(certificates.failure, "");
    Closed_Port closed;
    Own_Temp_Folder temp;
    const Broker_Settings base = With_Client_Certificate(Tls(closed.port));
    struct Case {
        Input_Case input;
        Pem_Field field;
    };
    const Case cases[] = {
        {{"CA not PEM", [](Broker_Settings& s) { s.server_certificate = "MIIB not a certificate"; },
          Cause::Bad_Pem},
         Pem_Field::Server_Certificate},
        {{"CA empty", [](Broker_Settings& s) { s.server_certificate = ""; }, Cause::Bad_Pem},
         Pem_Field::Server_Certificate},
        {{"client certificate not PEM",
          [](Broker_Settings& s) { s.client_certificate = "-----BEGIN CERTIFICATE-----\nxx"; },
          Cause::Bad_Pem},
         Pem_Field::Client_Certificate},
        {{"client key not PEM", [](Broker_Settings& s) { s.client_key = "key"; }, Cause::Bad_Pem},
         Pem_Field::Client_Key},
        {{"wrong key password", [](Broker_Settings& s) { s.client_key_password = "guess"; },
          Cause::Wrong_Key_Password},
         Pem_Field::None},
        {{"no key password", [](Broker_Settings& s) { s.client_key_password = ""; },
          Cause::Wrong_Key_Password},
         Pem_Field::None},
        {{"key of another certificate",
          [](Broker_Settings& s) {
              s.client_key = Test_Certificates::Get().Pem("outsider.key");
          },
          Cause::Key_Mismatch},
         Pem_Field::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expect_Stopped_Before_Connecting(base, c.input).pem_field, c.field)
            << c.input.name;
        EXPECT_TRUE(temp.Empty()) << c.input.name;
    }

    // Usable material goes on to connect, and its files are gone all the same; without server
    // authentication the CA text is not read at all.
    Broker_Settings unchecked = base;
    unchecked.verify_server = false;
    unchecked.server_certificate = "not read";
    for (const Broker_Settings& s : {base, unchecked}) {
        EXPECT_EQ(Test_Broker(s).cause, Cause::Connection_Refused);
        EXPECT_TRUE(temp.Empty());
    }
}

TEST(PrivateFolder, OnlyTheUserMayEnterAndItGoesWithItsFilesWhateverHappens)
{
    Own_Temp_Folder temp;
    std::string folder, file;
    try {
        Private_Folder secrets;
        folder = secrets.Path();
        file = secrets.Write("client.key", "secret");
        EXPECT_EQ(fs::path(folder).parent_path(), fs::path(temp.dir.path));
        EXPECT_EQ(Mode(folder), 0700u);
        EXPECT_EQ(Mode(file), 0600u);
        EXPECT_EQ(temp.dir.Read(fs::relative(file, temp.dir.path).string()), "secret");
        EXPECT_THROW(secrets.Write("client.key", "again"), std::runtime_error);  // never over a file
        throw std::logic_error("the work fails");
    } catch (const std::logic_error&) {
    }
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(temp.Empty());
}

// The device gets the numbers the image compiler makes of the texts; the port's own text is
// kept to tell a usable port from one the compiler stood in for.
TEST(BrokerSettings, ValuesAreTheOnesTheDeviceGets)
{
    TempDir project;
    project.Write("ParGen.xml",
                  "<Par_Gen><MQTT_Server_URL>broker.site</MQTT_Server_URL>"
                  "<MQTT_Server_Port>70000</MQTT_Server_Port><MQTT_Client_ID>c</MQTT_Client_ID>"
                  "<MQTT_Keep_Alive>x</MQTT_Keep_Alive><MQTT_Clean_Session>1</MQTT_Clean_Session>"
                  "<MQTT_WillFlag>1</MQTT_WillFlag><MQTT_Will_Topic_Name>t</MQTT_Will_Topic_Name>"
                  "<MQTT_Will_Message>m</MQTT_Will_Message><MQTT_Will_QoS>2</MQTT_Will_QoS>"
                  "<MQTT_Username>u</MQTT_Username><MQTT_Password>p</MQTT_Password>"
                  "<TLS_Enable>1</TLS_Enable><TLS_En_Server_Auth>0</TLS_En_Server_Auth>"
                  "<TLS_En_Client_Auth>1</TLS_En_Client_Auth>"
                  "<TLS_Client_Auth_Key_Password>kp</TLS_Client_Auth_Key_Password></Par_Gen>");
    const Broker_Settings s = Read_Broker_Settings(project.File("ParGen.xml"));
    EXPECT_EQ(s.server, "broker.site");
    EXPECT_EQ(s.port_text, "70000");
    EXPECT_EQ(s.port, 70000 % 65536);
    EXPECT_EQ(s.client_id, "c");
    EXPECT_EQ(s.keep_alive, 0);
    EXPECT_TRUE(s.clean_session);
    EXPECT_TRUE(s.will);
    EXPECT_EQ(s.will_topic, "t");
    EXPECT_EQ(s.will_message, "m");
    EXPECT_EQ(s.will_qos, 2u);
    EXPECT_FALSE(s.will_retained);
    EXPECT_EQ(s.user_name, "u");
    EXPECT_EQ(s.password, "p");
    EXPECT_TRUE(s.tls);
    EXPECT_FALSE(s.verify_server);
    EXPECT_TRUE(s.client_auth);
    EXPECT_EQ(s.client_key_password, "kp");
    EXPECT_EQ(Test_Broker(s).cause, Cause::Bad_Port);

    // Values on the screen are read as the file OK would write.
    const ParameterSet set = Load_Parameters(project.File("ParGen.xml"));
    EXPECT_EQ(Broker_Settings_Of(set), s);
}

}  // namespace
