#pragma once
// Whether this process may open an ICMP socket at all; the tests that ping loopback skip with the
// reason when it may not.
#include "update/EchoClient.h"
#include "update/IcmpSocket.h"

#include <optional>
#include <string>

inline std::optional<std::string> No_Icmp_Socket()
{
    try {
        Icmp_Socket probe;
        return std::nullopt;
    } catch (const Echo_Error& e) {
        return std::string(e.what());
    }
}
