/*
 * Opens an IPv4 ICMP socket, trying an unprivileged ping socket first and a raw socket second.
 * When both fail it throws, and the catalogue text carries the system's reasons.
 */
#include "update/IcmpSocket.h"

#include "texts/TextCatalogue.h"
#include "update/EchoClient.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Only the raw socket's error decides between a permission error and other errors; the ping
// socket's error only goes into the advice text.
bool Is_Refusal(int error) { return error == EPERM || error == EACCES; }

std::string Permission_Advice(int ping_error, int raw_error)
{
    return Filled_Text(4860, {std::strerror(ping_error), std::strerror(raw_error)});
}

}  // namespace

Icmp_Socket::Icmp_Socket()
{
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd_ >= 0) return;
    const int ping_error = errno;
    fd_ = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    // Set before the outcome is known; it is read only when construction succeeds, since a throw
    // leaves no object.
    raw_ = true;
    if (fd_ >= 0) return;
    const int raw_error = errno;
    if (Is_Refusal(raw_error)) throw Echo_Permission_Error(Permission_Advice(ping_error, raw_error));
    throw Echo_Error(Filled_Text(4861, {std::strerror(raw_error)}));
}

Icmp_Socket::~Icmp_Socket() { close(fd_); }
