/*
 * Words a Broker_Test_Result from the text catalogue. Each stage and each cause maps to a fixed
 * text id. Text looks up plain ids, and Filled_Text is used where the text takes a value (a field
 * caption, the failure detail, the stage name). Broker_Test_Report puts the stage line, the cause
 * line and the unverified-certificate note together.
 */
#include "broker/BrokerTestText.h"

#include "texts/TextCatalogue.h"

namespace {

constexpr int Stage_Reached = 4934;
constexpr int Not_Verified = 4939;

// Broker_Stage::None gets -1.
int Stage_Id(Broker_Stage stage)
{
    switch (stage) {
    case Broker_Stage::Name_Resolved: return 4935;
    case Broker_Stage::Tcp_Connected: return 4936;
    case Broker_Stage::Tls_Established: return 4937;
    case Broker_Stage::Mqtt_Accepted: return 4938;
    default: return -1;
    }
}

// Every enumerator has a case. The return after the switch covers values outside the enumeration
// and uses the Connection_Failed text.
int Cause_Id(Broker_Cause cause)
{
    switch (cause) {
    case Broker_Cause::Accepted: return 4932;
    case Broker_Cause::Cancelled: return 4933;
    case Broker_Cause::Empty_Server: return 4940;
    case Broker_Cause::Bad_Port: return 4941;
    case Broker_Cause::Bad_Will: return 4942;
    case Broker_Cause::Password_Without_User: return 4943;
    case Broker_Cause::Bad_Pem: return 4944;
    case Broker_Cause::Wrong_Key_Password: return 4945;
    case Broker_Cause::Key_Mismatch: return 4946;
    case Broker_Cause::Name_Not_Found: return 4947;
    case Broker_Cause::Connection_Refused: return 4948;
    case Broker_Cause::Timed_Out: return 4949;
    case Broker_Cause::Tls_Not_Trusted: return 4950;
    case Broker_Cause::Tls_Name_Mismatch: return 4951;
    case Broker_Cause::Tls_Expired: return 4952;
    case Broker_Cause::Client_Certificate_Refused: return 4953;
    case Broker_Cause::Connection_Failed: return 4954;
    case Broker_Cause::Refused_Protocol: return 4955;
    case Broker_Cause::Refused_Client_Id: return 4956;
    case Broker_Cause::Refused_Unavailable: return 4957;
    case Broker_Cause::Refused_Bad_Login: return 4958;
    case Broker_Cause::Refused_Not_Authorised: return 4959;
    }
    return 4954;
}

// The caption the parameter screen shows for the field.
int Field_Caption(Pem_Field field)
{
    // Pem_Field::None gets -1.
    switch (field) {
    case Pem_Field::Server_Certificate: return 559;
    case Pem_Field::Client_Certificate: return 563;
    case Pem_Field::Client_Key: return 565;
    default: return -1;
    }
}

}  // namespace

std::string Stage_Text(Broker_Stage stage) { return Text(Stage_Id(stage)); }

std::string Cause_Text(const Broker_Test_Result& result)
{
    const int id = Cause_Id(result.cause);
    // Bad_Pem names the offending field by the caption the parameter screen shows for it.
    if (result.cause == Broker_Cause::Bad_Pem)
        return Filled_Text(id, {Text(Field_Caption(result.pem_field))});
    // Only the catch-all needs the network's or the library's own words to be of use.
    if (result.cause == Broker_Cause::Connection_Failed) return Filled_Text(id, {result.detail});
    return Text(id);
}

std::string Not_Verified_Text() { return Text(Not_Verified); }

std::string Broker_Test_Report(const Broker_Test_Result& result)
{
    std::string report;
    // The stage line is left out when no stage was reached.
    if (result.stage != Broker_Stage::None)
        report += Filled_Text(Stage_Reached, {Stage_Text(result.stage)}) + "\n";
    report += Cause_Text(result);
    // The note is added only to an accepted result whose TLS ran without checking the broker's
    // certificate.
    if (result.Accepted() && !result.server_verified) report += "\n" + Not_Verified_Text();
    return report;
}
