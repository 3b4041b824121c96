#pragma once
// Whether a device answers at the address typed for it: a few echo exchanges, given up after
// about five seconds.
#include "update/EchoClient.h"

#include <cstdint>
#include <string>

struct Ping_Clock {
    virtual ~Ping_Clock() = default;
    virtual int64_t Now_Ms() = 0;
    virtual void Pause_Ms(int ms) = 0;
};

// The real monotonic clock; a pause sleeps. A screen passes a clock whose pause also lets it
// process its events.
struct Steady_Ping_Clock : Ping_Clock {
    int64_t Now_Ms() override;
    void Pause_Ms(int ms) override;
};

struct Ping_Outcome {
    bool answered = false;
    int ping_res = 0;  // of the last finished exchange: 1 answered, 2 unanswered; 0 before any
    int exchanges = 0;  // finished ones
    bool error = false;
    std::string error_text;
    bool socket_refused = false;  // the error was the system refusing any ICMP socket
};

// Two answered exchanges make the device reachable; each exchange carries the address text.
// An Echo_Error ends the check at once, unanswered.
Ping_Outcome Send_Ping(Echo_Client& client, Ping_Clock& clock, const std::string& address);

// The catalogue text for a failed check: "Device Not Found!" when the last finished exchange
// went unanswered, else "Error!!! Check the Ip Address".
int Ping_Failure_Text(const Ping_Outcome& outcome);
