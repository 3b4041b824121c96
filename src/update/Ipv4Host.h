#pragma once
// The IPv4 address a typed host text denotes.
#include <cstdint>
#include <string>

// A dotted address of four decimal parts without leading zeros, or a host name the resolver
// knows; any other text (a part above 255, an empty part, the resolver's shorthand forms such as
// "127.1" or hex parts, blanks) throws Echo_Error. The address comes in network byte order.
uint32_t Resolve_Ipv4(const std::string& host);

std::string Dotted(uint32_t address);
