#pragma once
// The connection values the device will use, taken from the project the way the image compiler
// takes them, so the test connects with what the device gets and not with what the screen shows.
#include "params/ParameterSet.h"

#include <cstdint>
#include <string>

struct Broker_Settings {
    std::string server;     // host name or address, as the device gets it
    std::string port_text;  // as the file holds it, to tell a usable port from a stand-in
    uint16_t port = 0;      // as the device gets it
    std::string client_id;
    uint16_t keep_alive = 0;  // seconds; 0 is none
    bool clean_session = false;
    bool will = false;
    std::string will_topic;
    std::string will_message;
    unsigned will_qos = 0;
    bool will_retained = false;
    std::string user_name;
    std::string password;
    bool tls = false;
    bool verify_server = false;
    bool client_auth = false;
    std::string server_certificate;  // PEM: the CA the broker's certificate must chain to
    std::string client_certificate;  // PEM
    std::string client_key;          // PEM, perhaps encrypted
    std::string client_key_password;

    bool operator==(const Broker_Settings&) const = default;
};

// The values of the ParGen.xml at `pargen_path`. Throws FileError when the file cannot be read.
Broker_Settings Read_Broker_Settings(const std::string& pargen_path);

// The values `set` gives once saved, as OK on the parameter screen would save it.
Broker_Settings Broker_Settings_Of(const ParameterSet& set);
