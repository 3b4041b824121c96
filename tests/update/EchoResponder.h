#pragma once
// A hand-made device on lo for a test's own network namespace, where the kernel has been told
// to ignore echo requests: it answers one request itself, after a volley of replies that belong
// to nobody, so a client proves it picks its own.
#include "update/IcmpPacket.h"

#include "OwnNetwork.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace echo_responder {

inline int Raw_Socket(const char* bound_to)
{
    const int fd = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    if (fd < 0) throw Child_Skip{own_network::Error_Text("the responder needs a raw socket")};
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, bound_to, &local.sin_addr);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        throw Child_Skip{own_network::Error_Text(std::string("cannot bind to ") + bound_to)};
    return fd;
}

inline void Send(int fd, const Icmp_Echo& echo)
{
    const std::string packet = Encode_Echo(echo);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// The first echo request that reaches lo within 10 s.
inline std::optional<Icmp_Echo> Await_Request(int fd)
{
    std::vector<uint8_t> buffer(65536);
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, 10000) == 1) {
        const ssize_t got = recv(fd, buffer.data(), buffer.size(), 0);
        if (got < 0) return std::nullopt;
        const std::optional<Icmp_Echo> echo = Decode_Ip_Echo(buffer.data(), static_cast<size_t>(got));
        if (echo && echo->type == Icmp_Echo_Request) return echo;
    }
    return std::nullopt;
}

inline void Answer_After_Decoys(int fd, int stranger_fd)
{
    const std::optional<Icmp_Echo> request = Await_Request(fd);
    if (!request) return;
    const uint16_t id = request->id, seq = request->seq;
    Send(fd, {Icmp_Echo_Reply, id, static_cast<uint16_t>(seq + 1), "an older exchange"});
    Send(fd, {Icmp_Echo_Reply, static_cast<uint16_t>(id + 1), seq, "another client"});
    Send(fd, {Icmp_Echo_Request, id, seq, "a request, not a reply"});
    Send(stranger_fd, {Icmp_Echo_Reply, id, seq, "another host"});
    Send(fd, {Icmp_Echo_Reply, id, seq, request->data});
}

}  // namespace echo_responder

// Starts the responder in a process of its own, ready before this returns; the process ends
// after its one answer (or 10 s without a request).
inline pid_t Start_Echo_Responder()
{
    const int fd = echo_responder::Raw_Socket("127.0.0.1");
    const int stranger_fd = echo_responder::Raw_Socket("127.0.0.2");
    const pid_t responder = fork();
    if (responder == 0) {
        echo_responder::Answer_After_Decoys(fd, stranger_fd);
        _exit(0);
    }
    close(fd);
    close(stranger_fd);
    if (responder < 0) throw Child_Skip{own_network::Error_Text("cannot start the responder")};
    return responder;
}
