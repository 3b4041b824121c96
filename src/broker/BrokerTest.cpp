/*
 * Tests a broker connection in the order the device makes it: the values are checked first
 * (server, port, the MQTT client setup, then the TLS material), then the name is looked up, TCP is
 * probed and the MQTT connect runs over TLS when it is on. A Run object holds the settings, the
 * options, one Test_Deadline shared by every waiting step, and the result built so far. Each stage
 * reached is written to the result and passed to on_stage. The first failure sets the cause and
 * detail and ends the run.
 */
#include "broker/BrokerTest.h"

#include "broker/MqttClient.h"
#include "broker/NameLookup.h"
#include "broker/TcpProbe.h"
#include "broker/TestDeadline.h"
#include "broker/TlsClient.h"
#include "common/TextRules.h"

#include <memory>

namespace {

// Maps the MQTT 3.1.1 CONNACK codes 0 to 5 to causes. Any other code becomes Connection_Failed,
// and Connect adds the raw code as its detail.
Broker_Cause Connack_Cause(int code)
{
    switch (code) {
    case 0: return Broker_Cause::Accepted;
    case 1: return Broker_Cause::Refused_Protocol;
    case 2: return Broker_Cause::Refused_Client_Id;
    case 3: return Broker_Cause::Refused_Unavailable;
    case 4: return Broker_Cause::Refused_Bad_Login;
    case 5: return Broker_Cause::Refused_Not_Authorised;
    default: return Broker_Cause::Connection_Failed;
    }
}

// Reads the port as the file holds it, not the cut uint16 port, so "0", "70000" and "abc" all
// fail. A text that is no number gives the fallback -1, which is outside 1..65535.
bool Port_Usable(const std::string& text)
{
    const int32_t port = Text_To_Int(text, -1);
    return port >= 1 && port <= 65535;
}

// One test run: the result so far, and who hears of each stage.
class Run {
public:
    Run(const Broker_Settings& s, const Broker_Test_Options& o)
        : s_(s), options_(o), deadline_(o.limit, o.cancel)
    {
        // Starts false only when TLS runs without server authentication; a plain connection counts
        // as verified.
        result_.server_verified = !s.tls || s.verify_server;
    }

    Broker_Test_Result Go()
    {
        // A failed value check returns with the stage still None.
        if (Trim_Text(s_.server).empty()) return Stop(Broker_Cause::Empty_Server);
        if (!Port_Usable(s_.port_text)) return Stop(Broker_Cause::Bad_Port);
        // Declared first, so the TLS context outlives the client that may still hold a session
        // on it when the wait is cut short.
        std::unique_ptr<Tls_Client> tls;
        Mqtt_Client client(s_);
        if (client.Failure()) return Stop(client.Failure()->cause, client.Failure()->detail);
        if (s_.tls) {
            tls = std::make_unique<Tls_Client>(s_);
            if (const auto& failure = tls->Failure()) {
                result_.pem_field = failure->field;
                return Stop(failure->cause);
            }
        }
        // On failure Resolve_And_Reach has already set result_ through Stop, so result_ is
        // returned as it stands.
        if (!Resolve_And_Reach()) return result_;
        return Connect(client, tls.get());
    }

private:
    // Returns a copy of result_, which keeps the last stage reached together with the cause.
    Broker_Test_Result Stop(Broker_Cause cause, std::string detail = "")
    {
        result_.cause = cause;
        result_.detail = std::move(detail);
        return result_;
    }

    void Reached(Broker_Stage stage)
    {
        result_.stage = stage;
        if (options_.on_stage) options_.on_stage(stage);
    }

    Broker_Test_Result Stop_Waiting()
    {
        return Stop(deadline_.Cancelled() ? Broker_Cause::Cancelled : Broker_Cause::Timed_Out);
    }

    bool Resolve_And_Reach()
    {
        const Name_Lookup lookup = Look_Up(s_.server, s_.port, deadline_);
        // Stopped means the deadline ran out or the test was cancelled; Stop_Waiting tells the two
        // apart.
        if (lookup.outcome == Name_Lookup::Outcome::Stopped) {
            Stop_Waiting();
            return false;
        }
        if (lookup.outcome == Name_Lookup::Outcome::Not_Found) {
            Stop(Broker_Cause::Name_Not_Found, lookup.detail);
            return false;
        }
        Reached(Broker_Stage::Name_Resolved);
        const Tcp_Probe probe = Probe_Tcp(lookup.addresses, deadline_);
        switch (probe.outcome) {
        case Tcp_Probe::Outcome::Connected:
            Reached(Broker_Stage::Tcp_Connected);
            return true;
        case Tcp_Probe::Outcome::Refused:
            Stop(Broker_Cause::Connection_Refused);
            return false;
        case Tcp_Probe::Outcome::Failed:
            Stop(Broker_Cause::Connection_Failed, probe.detail);
            return false;
        // Any other probe outcome is treated as the wait being stopped.
        default:
            Stop_Waiting();
            return false;
        }
    }

    Broker_Test_Result Connect(Mqtt_Client& client, const Tls_Client* tls)
    {
        const Mqtt_Outcome outcome =
            client.Connect(tls, deadline_, [this](Broker_Stage stage) { Reached(stage); });
        switch (outcome.kind) {
        case Mqtt_Outcome::Kind::Answered:
            // Only code 0 advances the stage. For example, code 7 leaves the stage at the last one
            // reached and stops with Connection_Failed and the detail "CONNACK 7".
            if (outcome.connack == 0) Reached(Broker_Stage::Mqtt_Accepted);
            // A code MQTT 3.1.1 does not define is shown as it came.
            return Stop(Connack_Cause(outcome.connack),
                        outcome.connack > 5 ? "CONNACK " + std::to_string(outcome.connack) : "");
        case Mqtt_Outcome::Kind::Failed:
            // Over TLS, a cause the TLS client can name is reported before the library's own
            // words.
            if (tls)
                if (std::optional<Broker_Cause> cause = tls->Explain_Failure())
                    return Stop(*cause);
            return Stop(Broker_Cause::Connection_Failed, outcome.detail);
        default:
            return Stop_Waiting();
        }
    }

    // These are references; a Run lives only within one Test_Broker call, so the caller's
    // arguments outlive it.
    const Broker_Settings& s_;
    const Broker_Test_Options& options_;
    Test_Deadline deadline_;
    Broker_Test_Result result_;
};

}  // namespace

Broker_Test_Result Test_Broker(const Broker_Settings& settings, const Broker_Test_Options& options)
{
    return Run(settings, options).Go();
}
