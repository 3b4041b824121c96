// How a broker test's result reads, in the catalogue's words.
#include "broker/BrokerTestText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Builds a result with the given stage, cause and detail; every other field keeps its default, so
// server_verified and pem_field are set only where a case needs them.
Broker_Test_Result Result(Broker_Stage stage, Broker_Cause cause, std::string detail = "")
{
    Broker_Test_Result r;
    r.stage = stage;
    r.cause = cause;
    r.detail = std::move(detail);
    return r;
}

TEST(BrokerReport, StageLineThenCauseThenNote)
{
    Broker_Test_Result unverified = Result(Broker_Stage::Mqtt_Accepted, Broker_Cause::Accepted);
    // server_verified false adds a third line, a note after the cause.
    unverified.server_verified = false;
    Broker_Test_Result bad_key = Result(Broker_Stage::None, Broker_Cause::Bad_Pem);
    // pem_field names the field in a Bad_Pem message.
    bad_key.pem_field = Pem_Field::Client_Key;
    struct Case {
        Broker_Test_Result result;
        std::string report;
    };
    // A result at stage None has no "Stage reached" line, as the bad_key case shows. Only
    // Connection_Failed appends its detail to the cause text.
    const Case cases[] = {
        {Result(Broker_Stage::Mqtt_Accepted, Broker_Cause::Accepted),
         "Stage reached: MQTT connection accepted\nThe broker accepted the connection."},
        {unverified,
         "Stage reached: MQTT connection accepted\nThe broker accepted the connection.\n"
         "The broker's certificate was not verified, because Server Authentication is off."},
        {bad_key, "This field holds no PEM text that can be read: Client Key"},
        {Result(Broker_Stage::Tcp_Connected, Broker_Cause::Connection_Failed, "unexpected eof"),
         "Stage reached: TCP connection made\nThe connection failed: unexpected eof"},
        // Other causes speak for themselves; their detail is for a log, not for the reader.
        {Result(Broker_Stage::Tls_Established, Broker_Cause::Refused_Bad_Login, "4"),
         "Stage reached: TLS session established\n"
         "The broker refused the user name or password."},
        {Result(Broker_Stage::Name_Resolved, Broker_Cause::Connection_Refused),
         "Stage reached: server name resolved\n"
         "Nothing accepts connections at that address and port (connection refused)."},
    };
    for (const Case& c : cases) EXPECT_EQ(Broker_Test_Report(c.result), c.report);
}

TEST(BrokerReport, EveryCauseHasWordsOfItsOwn)
{
    std::set<std::string> seen;
    // Walks the cause values from 0 up to Refused_Not_Authorised, casting each integer back to a
    // Broker_Cause.
    for (int k = 0; k <= static_cast<int>(Broker_Cause::Refused_Not_Authorised); ++k) {
        const std::string text = Cause_Text(Result(Broker_Stage::None, Broker_Cause(k)));
        EXPECT_FALSE(text.empty()) << k;
        // insert returns false in .second for text already seen, so two causes with the same words
        // fail and both k and the text are printed.
        EXPECT_TRUE(seen.insert(text).second) << k << ": " << text;
    }
}

}  // namespace
