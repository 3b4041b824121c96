// The broker test against a real Mosquitto broker on loopback: what it accepts, each way it
// refuses, and the ends that are no broker at all.
#include "BrokerCases.h"
#include "OwnNetwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

namespace {

using Stage = Broker_Stage;
using Cause = Broker_Cause;
using Clock = std::chrono::steady_clock;

// Checks the cause before the stage and prints the result's detail with a cause mismatch, so a
// failing case shows what the connection reported. EXPECT rather than ASSERT lets a loop of cases
// go on past one failure.
void Expect_Result(const Broker_Test_Result& r, Stage stage, Cause cause)
{
    EXPECT_EQ(r.cause, cause) << "detail: " << r.detail;
    EXPECT_EQ(r.stage, stage);
}

TEST(BrokerConnection, AnonymousBrokerAcceptsAndEachStageIsHeardInOrder)
{
    Mosquitto broker("allow_anonymous true");
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    const Heard heard = Run_Test(Plain(broker.Port()));
    Expect_Result(heard.result, Stage::Mqtt_Accepted, Cause::Accepted);
    // With TLS off there is no certificate to doubt, so a plain connection is still expected to
    // count as verified.
    EXPECT_TRUE(heard.result.server_verified);
    // Stages are pushed by the on_stage callback as they are heard, so comparing whole vectors
    // checks their order and that none is missing, repeated or extra.
    EXPECT_EQ(heard.stages,
              (std::vector<Stage>{Stage::Name_Resolved, Stage::Tcp_Connected, Stage::Mqtt_Accepted}));
}

// The broker's log shows what the CONNECT carried, and that the test said goodbye with a
// DISCONNECT, after which a broker never publishes the will.
TEST(BrokerConnection, ConnectCarriesTheDevicesValuesAndEndsCleanly)
{
    Mosquitto broker("allow_anonymous true");
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    Broker_Settings s = Plain(broker.Port());
    s.client_id = "truss-7";
    s.keep_alive = 42;
    s.clean_session = false;
    s.user_name = "rigger";
    s.password = "pw";
    s.will = true;
    s.will_topic = "site/truss-7/status";
    s.will_message = "offline";
    s.will_qos = 1;
    s.will_retained = true;
    // Only acceptance is checked on the result; what the CONNECT carried is read back from the
    // broker's log below.
    ASSERT_TRUE(Test_Broker(s).Accepted());
    // c0 and k42 mirror clean_session false and keep_alive 42 set above. r1 and q1 mirror
    // will_retained and will_qos 1. The 7 bytes are the length of "offline".
    for (const char* line : {"as truss-7 (p2, c0, k42, u'rigger')",
                             "Will message specified (7 bytes) (r1, q1).", "site/truss-7/status",
                             "Client truss-7 disconnected."})
        EXPECT_TRUE(broker.Log_Shows(line)) << line << " not in\n" << broker.Log();
}

TEST(BrokerConnection, PasswordFileAcceptsOnlyTheRightLogin)
{
    Password_File passwords("rigger", "s3cret");
    // With anonymous logins off, an empty user name is refused by the broker like a wrong
    // password, not stopped by the input checks.
    Mosquitto broker("allow_anonymous false\npassword_file " + passwords.path);
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    struct Case {
        const char* user;
        const char* password;
        Stage stage;
        Cause cause;
    };
    // A refused login ends at Tcp_Connected, because the stage is the last one reached and the
    // MQTT step is the one that failed.
    const Case cases[] = {
        {"rigger", "s3cret", Stage::Mqtt_Accepted, Cause::Accepted},
        {"rigger", "wrong", Stage::Tcp_Connected, Cause::Refused_Not_Authorised},
        {"", "", Stage::Tcp_Connected, Cause::Refused_Not_Authorised},
    };
    for (const Case& c : cases) {
        // Labels failures with user/password, e.g. "rigger/wrong"; the empty login shows as "/".
        SCOPED_TRACE(std::string(c.user) + "/" + c.password);
        // Fresh settings per case, so one case's login cannot carry into the next; the broker is
        // shared by all cases.
        Broker_Settings s = Plain(broker.Port());
        s.user_name = c.user;
        s.password = c.password;
        Expect_Result(Test_Broker(s), c.stage, c.cause);
    }
}

TEST(BrokerConnection, TlsChecksTheBrokersCertificateAgainstTheProjectsCa)
{
    const Test_Certificates& certificates = Test_Certificates::Get();
    // A non-empty failure means the test certificates could not be made; ASSERT stops here rather
    // than report every case as refused.
    ASSERT_EQ(certificates.failure, "");
    struct Case {
        const char* name;
        const char* broker_certificate;
        // Captureless lambdas convert to plain function pointers, which lets each case carry its
        // own change to the settings in an aggregate array.
        void (*adjust)(Broker_Settings&);
        Stage stage;
        Cause cause;
        bool verified;
    };
    // Refused cases still expect server_verified true, because verification was on. Only the "not
    // checked" case, with verification switched off, expects false.
    const Case cases[] = {
        {"trusted", "server", [](Broker_Settings&) {}, Stage::Mqtt_Accepted, Cause::Accepted,
         true},
        {"signed by another CA", "stranger", [](Broker_Settings&) {}, Stage::Tcp_Connected,
         Cause::Tls_Not_Trusted, true},
        {"expired", "expired", [](Broker_Settings&) {}, Stage::Tcp_Connected, Cause::Tls_Expired,
         true},
        {"reached by an address the certificate does not name", "server",
         [](Broker_Settings& s) { s.server = "127.0.0.1"; }, Stage::Tcp_Connected,
         Cause::Tls_Name_Mismatch, true},
        {"not checked", "stranger",
         [](Broker_Settings& s) {
             // With verification off and no CA text, even a certificate from another CA is
             // accepted.
             s.verify_server = false;
             s.server_certificate.clear();
         },
         Stage::Mqtt_Accepted, Cause::Accepted, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts its own broker, because the listener's certificate differs from case to
        // case.
        Mosquitto broker(Tls_Listener(c.broker_certificate));
        ASSERT_TRUE(broker.Running()) << broker.Failure();
        Broker_Settings s = Tls(broker.Port());
        c.adjust(s);
        const Heard heard = Run_Test(s);
        Expect_Result(heard.result, c.stage, c.cause);
        EXPECT_EQ(heard.result.server_verified, c.verified);
        // Tls_Established is heard only after a successful handshake. Every refused case here
        // fails during the handshake, so the stage stays Tcp_Connected.
        const bool tls_heard = std::find(heard.stages.begin(), heard.stages.end(),
                                         Stage::Tls_Established) != heard.stages.end();
        EXPECT_EQ(tls_heard, c.cause == Cause::Accepted);
    }
}

TEST(BrokerConnection, BrokerThatRequiresClientCertificatesTakesOnlyOneFromItsCa)
{
    const Test_Certificates& certificates = Test_Certificates::Get();
    ASSERT_EQ(certificates.failure, "");
    Mosquitto broker(Tls_Listener() + "require_certificate true\n");
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    // With_Client_Certificate takes its settings by value, so `without` keeps no client
    // certificate for each of the three calls.
    const Broker_Settings without = Tls(broker.Port());
    EXPECT_EQ(Test_Broker(without).cause, Cause::Client_Certificate_Refused);
    // A certificate and key the broker does not accept are refused with the same cause as no
    // certificate at all.
    EXPECT_EQ(Test_Broker(With_Client_Certificate(without, "outsider", "outsider.key")).cause,
              Cause::Client_Certificate_Refused);
    // The default arguments supply client.crt, the encrypted key and the test key password.
    Expect_Result(Test_Broker(With_Client_Certificate(without)), Stage::Mqtt_Accepted,
                  Cause::Accepted);
}

TEST(BrokerConnection, TlsToAPlainBrokerFailsInTheLibrarysWords)
{
    Mosquitto broker("allow_anonymous true");
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    Broker_Settings s = Tls(broker.Port());
    s.server = "127.0.0.1";
    s.verify_server = false;
    const Broker_Test_Result r = Test_Broker(s);
    Expect_Result(r, Stage::Tcp_Connected, Cause::Connection_Failed);
    // A non-empty detail is the TLS library's own message, which the report shows for
    // Connection_Failed.
    EXPECT_NE(r.detail, "");
}

TEST(BrokerConnection, PortWhereNothingListensIsRefused)
{
    Closed_Port closed;
    // Nothing completed the TCP handshake, so the last stage reached is name resolution.
    Expect_Result(Test_Broker(Plain(closed.port)), Stage::Name_Resolved, Cause::Connection_Refused);
}

TEST(BrokerConnection, SilentBrokerTimesOutWithinTheLimit)
{
    Silent_Server silent;
    const auto start = Clock::now();
    const Broker_Test_Result r = Test_Broker(Plain(silent.port));
    const auto took = std::chrono::duration<double>(Clock::now() - start).count();
    // The time taken is printed so the actual timeout can be seen in the test log, not only the
    // bound.
    std::cout << "silent broker: timed out after " << took << " s\n";
    Expect_Result(r, Stage::Tcp_Connected, Cause::Timed_Out);
    // The silent server accepts TCP but never answers the CONNECT, so the test must end on its own
    // timeout, well under 10 s.
    EXPECT_LT(took, 10.0);
}

TEST(BrokerConnection, CancelEndsAWaitingTestAtOnce)
{
    Silent_Server silent;
    std::atomic<bool> cancel{false};
    // Simulates a user cancelling from another thread 300 ms after the test has started waiting.
    std::thread user([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    Broker_Test_Options options;
    // Test_Broker gets a pointer to the flag and must watch it while it waits; the atomic makes
    // the cross-thread write visible.
    options.cancel = &cancel;
    const auto start = Clock::now();
    const Broker_Test_Result r = Test_Broker(Plain(silent.port), options);
    const auto took = std::chrono::duration<double>(Clock::now() - start).count();
    // Join before the checks: a std::thread still joinable when destroyed calls std::terminate.
    user.join();
    Expect_Result(r, Stage::Tcp_Connected, Cause::Cancelled);
    // The 2 s bound against the 300 ms cancel shows the wait ended at the cancel, not at the
    // timeout.
    EXPECT_LT(took, 2.0);
}

// Without a network the resolver cannot reach its name server, so the answer comes at once and
// does not depend on the machine's DNS.
TEST(BrokerConnection, NameThatDoesNotResolveIsNotFound)
{
    // The lambda runs in its own network with only loopback up. Its result comes back as text,
    // cause and stage as integers joined by "/".
    const Child_Report report = In_Own_Network(Loopback::Up, [] {
        // The .invalid top-level domain is reserved and never resolves.
        const Broker_Test_Result r = Test_Broker(Plain(1883, "broker.example.invalid"));
        return std::to_string(static_cast<int>(r.cause)) + "/" +
               std::to_string(static_cast<int>(r.stage));
    });
    // Skips where a private network cannot be set up, rather than failing.
    if (report.skip) GTEST_SKIP() << *report.skip;
    // Resolution failed before any stage was reached, so the stage is None.
    EXPECT_EQ(report.text, std::to_string(static_cast<int>(Cause::Name_Not_Found)) + "/" +
                               std::to_string(static_cast<int>(Stage::None)));
}

}  // namespace
