#pragma once
// Resolves the broker's name within the test's time and stops waiting on cancel. The system's
// resolver cannot be interrupted, so it runs on a thread of its own that is left to finish
// alone when the test stops waiting.
#include "broker/TestDeadline.h"

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <vector>

struct Socket_Address {
    sockaddr_storage address{};
    socklen_t length = 0;
};

struct Name_Lookup {
    // Stopped: the deadline passed or the user cancelled before the resolver answered.
    enum class Outcome { Found, Not_Found, Stopped } outcome = Outcome::Not_Found;
    std::vector<Socket_Address> addresses;  // TCP addresses in the resolver's order
    std::string detail;                     // the resolver's words when nothing was found
};

Name_Lookup Look_Up(const std::string& host, uint16_t port, const Test_Deadline& deadline);
