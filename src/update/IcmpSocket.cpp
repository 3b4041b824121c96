#include "update/IcmpSocket.h"

#include "update/EchoClient.h"

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool Is_Refusal(int error) { return error == EPERM || error == EACCES; }

std::string Permission_Advice(int ping_error, int raw_error)
{
    return std::string("the system allows no ICMP socket to this program (ping socket: ") +
           std::strerror(ping_error) + "; raw socket: " + std::strerror(raw_error) +
           "). Either give the program CAP_NET_RAW, e.g. "
           "\"sudo setcap cap_net_raw+ep /path/to/program\", or allow ping sockets for your "
           "group, e.g. \"sudo sysctl -w net.ipv4.ping_group_range='0 2147483647'\".";
}

}  // namespace

Icmp_Socket::Icmp_Socket()
{
    fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd_ >= 0) return;
    const int ping_error = errno;
    fd_ = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    raw_ = true;
    if (fd_ >= 0) return;
    const int raw_error = errno;
    if (Is_Refusal(raw_error)) throw Echo_Permission_Error(Permission_Advice(ping_error, raw_error));
    throw Echo_Error(std::string("cannot open an ICMP socket: ") + std::strerror(raw_error));
}

Icmp_Socket::~Icmp_Socket() { close(fd_); }
