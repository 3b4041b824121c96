#pragma once
// Opens (and closes again) a TCP connection to the broker's port before the MQTT client tries,
// so that a refused or unreachable port is told apart from a broker that fails later: the MQTT
// library reports both alike and, over TLS, may keep waiting on a connection that was refused.
#include "broker/NameLookup.h"
#include "broker/TestDeadline.h"

#include <string>
#include <vector>

struct Tcp_Probe {
    // Stopped: the deadline passed or the user cancelled first.
    enum class Outcome { Connected, Refused, Failed, Stopped } outcome;
    std::string detail;  // the system's words for Failed
};

// Tries the addresses in turn until one accepts.
Tcp_Probe Probe_Tcp(const std::vector<Socket_Address>& addresses, const Test_Deadline& deadline);
