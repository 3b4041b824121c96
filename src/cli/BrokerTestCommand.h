#pragma once
#include <string>

// cfg5210-cli broker-test DIR: connects to the MQTT broker of DIR/ParGen.xml the way the device
// will, printing each stage reached; the cause of a refusal or failure goes to standard error.
// 0 when the broker accepted, 1 otherwise.
int Run_Broker_Test(const std::string& dir);
