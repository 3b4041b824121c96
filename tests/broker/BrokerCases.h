#pragma once
// Settings for the broker tests: the device's connection to a loopback broker, plain or over TLS
// with the test certificates.
#include "broker/BrokerSettings.h"
#include "broker/BrokerTest.h"

#include "MosquittoBroker.h"

#include <string>
#include <vector>

inline Broker_Settings Plain(int port, const std::string& server = "127.0.0.1")
{
    Broker_Settings s;
    s.server = server;
    s.port = static_cast<uint16_t>(port);
    s.port_text = std::to_string(port);
    s.client_id = "converter-1";
    s.keep_alive = 60;
    s.clean_session = true;
    return s;
}

// TLS to "localhost" (the name the broker's certificate holds), checked against the test CA.
inline Broker_Settings Tls(int port)
{
    const Test_Certificates& c = Test_Certificates::Get();
    Broker_Settings s = Plain(port, "localhost");
    s.tls = true;
    s.verify_server = true;
    s.server_certificate = c.Pem("ca.crt");
    return s;
}

inline Broker_Settings With_Client_Certificate(Broker_Settings s, const std::string& name = "client",
                                               const std::string& key = "client-encrypted.key")
{
    const Test_Certificates& c = Test_Certificates::Get();
    s.client_auth = true;
    s.client_certificate = c.Pem(name + ".crt");
    s.client_key = c.Pem(key);
    s.client_key_password = Test_Certificates::Key_Password;
    return s;
}

// The test with every stage it heard.
struct Heard {
    Broker_Test_Result result;
    std::vector<Broker_Stage> stages;
};

inline Heard Run_Test(const Broker_Settings& s, Broker_Test_Options options = {})
{
    Heard heard;
    options.on_stage = [&heard](Broker_Stage stage) { heard.stages.push_back(stage); };
    heard.result = Test_Broker(s, options);
    return heard;
}
