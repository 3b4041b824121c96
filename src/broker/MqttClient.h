#pragma once
// The MQTT 3.1.1 connection the device makes, made with libmosquitto: client id, clean session,
// keep alive, will, user name and password, and TLS when a context is given. It waits for the
// broker's CONNACK within the test's time and, when the broker accepted, disconnects cleanly so
// that the broker does not publish the will.
#include "broker/BrokerSettings.h"
#include "broker/BrokerTestResult.h"
#include "broker/TestDeadline.h"

#include <functional>
#include <optional>
#include <string>

struct mosquitto;
class Tls_Client;

struct Mqtt_Outcome {
    // Stopped: the deadline passed, the user cancelled, or the library gave up on a silent
    // broker, before the broker answered.
    enum class Kind { Answered, Stopped, Failed } kind = Kind::Failed;
    int connack = -1;    // the broker's return code when it answered: 0 accepted
    std::string detail;  // the library's words when it failed
};

struct Mqtt_Setup_Failure {
    Broker_Cause cause;
    std::string detail;
};

class Mqtt_Client {
public:
    // Hands the values to the library, which refuses some before anything is sent; Failure()
    // then says which.
    explicit Mqtt_Client(const Broker_Settings& s);
    ~Mqtt_Client();
    Mqtt_Client(const Mqtt_Client&) = delete;
    Mqtt_Client& operator=(const Mqtt_Client&) = delete;

    const std::optional<Mqtt_Setup_Failure>& Failure() const { return failure_; }

    // Connects (over TLS with `tls`'s context when it is given) and waits for the CONNACK. When
    // `tls` has seen the handshake through, `reached` hears Tls_Established.
    Mqtt_Outcome Connect(const Tls_Client* tls, const Test_Deadline& deadline,
                         const std::function<void(Broker_Stage)>& reached);

private:
    static void On_Connect(mosquitto*, void* self, int code);
    static void On_Log(mosquitto*, void* self, int level, const char* text);
    void Set_Will(const Broker_Settings& s);
    void Set_Login(const Broker_Settings& s);
    std::string Failure_Words(int code) const;
    void Disconnect();

    mosquitto* mosq_ = nullptr;
    std::string server_;
    uint16_t port_ = 0;
    int keep_alive_ = 0;
    int connack_ = -1;
    std::string last_error_;  // the library's last error line
    std::optional<Mqtt_Setup_Failure> failure_;
};
