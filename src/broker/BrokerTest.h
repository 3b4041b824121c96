#pragma once
// Tries the broker connection the device will make, step by step, and says how far it got and
// why it stopped. Nothing is published: an accepted connection is closed again at once.
#include "broker/BrokerSettings.h"
#include "broker/BrokerTestResult.h"

#include <atomic>
#include <chrono>
#include <functional>

struct Broker_Test_Options {
    // The whole test ends within this time, or a little after when the system holds it up.
    std::chrono::milliseconds limit{8000};
    // Set from any thread to stop the test within a fraction of a second.
    const std::atomic<bool>* cancel = nullptr;
    // Hears each stage as it is reached, on the testing thread.
    std::function<void(Broker_Stage)> on_stage;
};

// The values are checked before anything is sent: the server, the port, what the MQTT library
// takes of the client id, will and login, and the TLS material.
Broker_Test_Result Test_Broker(const Broker_Settings& settings,
                               const Broker_Test_Options& options = {});
