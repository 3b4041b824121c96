#pragma once
// What a broker connection test found: how far the connection got and, when it was not
// accepted, why. A value, so the command line and the screen word it the same way.
#include <string>

// The steps of a connection in the order the device takes them. Each names the last step that
// succeeded, so None means nothing was tried or the name did not resolve.
enum class Broker_Stage { None, Name_Resolved, Tcp_Connected, Tls_Established, Mqtt_Accepted };

enum class Broker_Cause {
    Accepted,
    Cancelled,
    // The values themselves, found before anything is sent.
    Empty_Server,
    Bad_Port,
    Bad_Will,
    Password_Without_User,
    Bad_Pem,             // `pem_field` says which text
    Wrong_Key_Password,  // the key is encrypted and the password does not open it
    Key_Mismatch,
    // On the way to the broker.
    Name_Not_Found,
    Connection_Refused,
    Timed_Out,
    Connection_Failed,  // anything else the network or the library reports; see `detail`
    // The TLS handshake.
    Tls_Not_Trusted,
    Tls_Name_Mismatch,
    Tls_Expired,
    Client_Certificate_Refused,
    // The broker's CONNACK.
    Refused_Protocol,
    Refused_Client_Id,
    Refused_Unavailable,
    Refused_Bad_Login,
    Refused_Not_Authorised,
};

// The project texts that hold PEM data.
enum class Pem_Field { None, Server_Certificate, Client_Certificate, Client_Key };

struct Broker_Test_Result {
    Broker_Stage stage = Broker_Stage::None;
    Broker_Cause cause = Broker_Cause::Accepted;
    Pem_Field pem_field = Pem_Field::None;
    // False when TLS ran without checking the broker's certificate (server authentication off).
    bool server_verified = true;
    // The network's or the library's own words, for causes that need them (Connection_Failed).
    std::string detail;

    bool Accepted() const { return cause == Broker_Cause::Accepted; }
};
