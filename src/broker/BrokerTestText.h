#pragma once
// A broker test's result in the configurator's language, the same words on the screen and on
// the command line.
#include "broker/BrokerTestResult.h"

#include <string>

// "server name resolved", "TCP connection made", ...; empty for None.
std::string Stage_Text(Broker_Stage stage);

// Why the test stopped, or that the broker accepted.
std::string Cause_Text(const Broker_Test_Result& result);

// The stage reached and the cause, one per line, followed by the note that the broker's
// certificate was not checked when that is so.
std::string Broker_Test_Report(const Broker_Test_Result& result);

// The note that the broker's certificate was not checked.
std::string Not_Verified_Text();
