/*
 * Turns typed host text into an IPv4 address. Text of digits and dots must parse as a dotted
 * address. Other text must look like a host name that the resolver does not read as a number, and
 * it is then looked up. Dotted formats an address back as text.
 */
#include "update/Ipv4Host.h"

#include "update/EchoClient.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netdb.h>

namespace {

bool Is_Numeric_Text(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

uint32_t Parse_Dotted(const std::string& text)
{
    in_addr address{};
    // inet_pton takes only four decimal parts, so "127.1" lands here and throws instead of
    // reaching the resolver.
    if (inet_pton(AF_INET, text.c_str(), &address) != 1)
        throw Echo_Error("\"" + text + "\" is not a dotted IPv4 address");
    return address.s_addr;
}

// The resolver reads "0x7f.1" and the like as addresses; a typed address must be dotted decimal.
bool Resolver_Reads_As_Number(const std::string& text)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    // AI_NUMERICHOST keeps getaddrinfo from doing any lookup, so success means the text is a
    // numeric form such as "0x7f.1".
    const bool numeric = getaddrinfo(text.c_str(), nullptr, &hints, &found) == 0;
    if (found) freeaddrinfo(found);
    return numeric;
}

bool Is_Host_Name(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == '.' || c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
               (c >= 'A' && c <= 'Z');
    }) && !Resolver_Reads_As_Number(text);
}

uint32_t Look_Up(const std::string& name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    const int failure = getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (failure)
        throw Echo_Error("cannot resolve \"" + name + "\": " + gai_strerror(failure));
    // Only the first result is used; with AF_INET each result's address is a sockaddr_in.
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

}  // namespace

uint32_t Resolve_Ipv4(const std::string& host)
{
    // Checked first because all_of is true for empty text, which would otherwise reach
    // Parse_Dotted.
    if (host.empty()) throw Echo_Error("no address given");
    if (Is_Numeric_Text(host)) return Parse_Dotted(host);
    // Blanks, underscores and any other characters outside letters, digits, dots and hyphens end
    // here.
    if (!Is_Host_Name(host)) throw Echo_Error("\"" + host + "\" is neither an IPv4 address nor a host name");
    return Look_Up(host);
}

std::string Dotted(uint32_t address)
{
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{};
    a.s_addr = address;
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}
