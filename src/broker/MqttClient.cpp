#include "broker/MqttClient.h"

#include "broker/TlsClient.h"

#include <mosquitto.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>

namespace {

void Start_Library()
{
    static std::once_flag started;
    std::call_once(started, [] { mosquitto_lib_init(); });
}

// The library refuses a keep alive of 1 to 4 seconds; 5 is the nearest it takes, and a test
// this short ends before either would matter.
int Library_Keep_Alive(uint16_t seconds) { return seconds > 0 && seconds < 5 ? 5 : seconds; }

}  // namespace

Mqtt_Client::Mqtt_Client(const Broker_Settings& s)
    : server_(s.server), port_(s.port), keep_alive_(Library_Keep_Alive(s.keep_alive))
{
    Start_Library();
    // An empty id goes out empty, as the device sends it; the library refuses it without
    // clean session, as MQTT 3.1.1 brokers do.
    mosq_ = mosquitto_new(s.client_id.empty() ? nullptr : s.client_id.c_str(), s.clean_session,
                          this);
    if (!mosq_) {
        if (errno == ENOMEM) throw std::bad_alloc();
        failure_ = Mqtt_Setup_Failure{Broker_Cause::Refused_Client_Id, ""};
        return;
    }
    mosquitto_int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(mosq_, On_Connect);
    mosquitto_log_callback_set(mosq_, On_Log);
    if (s.will) Set_Will(s);
    if (!failure_) Set_Login(s);
}

Mqtt_Client::~Mqtt_Client()
{
    if (mosq_) mosquitto_destroy(mosq_);
}

void Mqtt_Client::Set_Will(const Broker_Settings& s)
{
    // The library lets these two through, though a broker drops a CONNECT that holds them.
    if (s.will_topic.empty() || s.will_qos > 2) {
        failure_ = Mqtt_Setup_Failure{Broker_Cause::Bad_Will, ""};
        return;
    }
    const int rc = mosquitto_will_set(mosq_, s.will_topic.c_str(),
                                      static_cast<int>(s.will_message.size()),
                                      s.will_message.data(), static_cast<int>(s.will_qos),
                                      s.will_retained);
    if (rc != MOSQ_ERR_SUCCESS)
        failure_ = Mqtt_Setup_Failure{Broker_Cause::Bad_Will, mosquitto_strerror(rc)};
}

// An empty user name or password is not sent at all, as the device leaves out empty texts.
void Mqtt_Client::Set_Login(const Broker_Settings& s)
{
    if (s.user_name.empty() && s.password.empty()) return;
    const int rc = mosquitto_username_pw_set(mosq_,
                                             s.user_name.empty() ? nullptr : s.user_name.c_str(),
                                             s.password.empty() ? nullptr : s.password.c_str());
    if (rc == MOSQ_ERR_INVAL)
        failure_ = Mqtt_Setup_Failure{Broker_Cause::Password_Without_User, ""};
    else if (rc != MOSQ_ERR_SUCCESS)
        failure_ = Mqtt_Setup_Failure{Broker_Cause::Connection_Failed, mosquitto_strerror(rc)};
}

void Mqtt_Client::On_Connect(mosquitto*, void* self, int code)
{
    static_cast<Mqtt_Client*>(self)->connack_ = code;
}

void Mqtt_Client::On_Log(mosquitto*, void* self, int level, const char* text)
{
    if (level & (MOSQ_LOG_ERR | MOSQ_LOG_WARNING)) static_cast<Mqtt_Client*>(self)->last_error_ = text;
}

std::string Mqtt_Client::Failure_Words(int code) const
{
    if (!last_error_.empty()) return last_error_;
    std::string words = mosquitto_strerror(code);
    if (code == MOSQ_ERR_ERRNO) words += std::string(": ") + std::strerror(errno);
    return words;
}

Mqtt_Outcome Mqtt_Client::Connect(const Tls_Client* tls, const Test_Deadline& deadline,
                                  const std::function<void(Broker_Stage)>& reached)
{
    if (tls) {
        mosquitto_void_option(mosq_, MOSQ_OPT_SSL_CTX, tls->Context());
        mosquitto_int_option(mosq_, MOSQ_OPT_SSL_CTX_WITH_DEFAULTS, 0);
    }
    int rc = mosquitto_connect_async(mosq_, server_.c_str(), port_, keep_alive_);
    bool tls_reported = false;
    while (rc == MOSQ_ERR_SUCCESS && connack_ < 0) {
        if (deadline.Over()) return {Mqtt_Outcome::Kind::Stopped, -1, ""};
        rc = mosquitto_loop(mosq_, static_cast<int>(deadline.Next_Wait().count()), 1);
        if (tls && tls->Seen().handshake_done && !tls_reported) {
            tls_reported = true;
            reached(Broker_Stage::Tls_Established);
        }
    }
    if (connack_ < 0) {
        // The library gives up on a broker that stays silent for one and a half keep alives.
        if (rc == MOSQ_ERR_KEEPALIVE) return {Mqtt_Outcome::Kind::Stopped, -1, ""};
        return {Mqtt_Outcome::Kind::Failed, -1, Failure_Words(rc)};
    }
    if (tls && !tls_reported) reached(Broker_Stage::Tls_Established);
    if (connack_ == 0) Disconnect();
    return {Mqtt_Outcome::Kind::Answered, connack_, ""};
}

// A DISCONNECT, unlike a dropped connection, tells the broker to forget the will.
void Mqtt_Client::Disconnect()
{
    if (mosquitto_disconnect(mosq_) != MOSQ_ERR_SUCCESS) return;
    for (int i = 0; i < 5; ++i)
        if (mosquitto_loop(mosq_, 20, 1) != MOSQ_ERR_SUCCESS) break;
}
