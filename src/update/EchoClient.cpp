/*
 * Sends ICMP echo requests to one IPv4 host and waits for the matching reply. Set_Host resolves
 * and keeps the address. Ping opens the socket on first use, advances the sequence number, sends,
 * then reads arrivals until one matches the host, the sequence number and, on a raw socket, the
 * identifier, or until the time-out passes. A Ping before any successful Set_Host throws.
 */
#include "update/EchoClient.h"

#include "update/IcmpPacket.h"
#include "update/IcmpSocket.h"
#include "update/Ipv4Host.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Raw sockets see every client's replies, so each client, in this process or another, needs an
// identifier of its own.
uint16_t New_Identifier()
{
    // The counter is shared by every client in the process, and the process id is mixed in to
    // separate processes. The cast keeps only the low 16 bits.
    static std::atomic<unsigned> clients{0};
    return static_cast<uint16_t>(static_cast<unsigned>(getpid()) * 2654435761u + clients++);
}

Echo_Error System_Error(const std::string& what)
{
    return Echo_Error(what + ": " + std::strerror(errno));
}

using Clock = std::chrono::steady_clock;

// Whether something arrives on the socket before the deadline.
bool Readable_Before(int fd, Clock::time_point deadline)
{
    for (;;) {
        // Rounding up makes a remaining 0.4 ms wait 1 ms, rather than 0, which would make poll
        // return at once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        // Returns whether poll reported data or ran out of time. After EINTR the loop recomputes
        // the time left and waits again.
        if (polled >= 0) return polled > 0;
        if (errno != EINTR) throw System_Error("cannot wait for an echo reply");
    }
}

}  // namespace

Icmp_Echo_Client::Icmp_Echo_Client(int timeout_ms) : timeout_ms_(timeout_ms), id_(New_Identifier())
{
}

Icmp_Echo_Client::~Icmp_Echo_Client() = default;

void Icmp_Echo_Client::Set_Host(const std::string& host)
{
    // Cleared first, so a throw from Resolve_Ipv4 leaves no host set rather than the previous one.
    host_set_ = false;
    host_ = Resolve_Ipv4(host);
    host_set_ = true;
}

std::string Icmp_Echo_Client::Address() const { return host_set_ ? Dotted(host_) : std::string(); }

int Icmp_Echo_Client::Ping(const std::string& data)
{
    if (!host_set_) throw Echo_Error("no host to ping");
    // The socket is created on the first ping and kept for later ones.
    if (!socket_) socket_ = std::make_unique<Icmp_Socket>();
    // Each ping gets a new sequence number, so a late reply to an earlier ping does not match.
    ++seq_;
    Send(data);
    return Await_Reply();
}

void Icmp_Echo_Client::Send(const std::string& data)
{
    const std::string packet = Encode_Echo({Icmp_Echo_Request, id_, seq_, data});
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = host_;
    while (sendto(socket_->Fd(), packet.data(), packet.size(), 0,
                  reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        // An interrupted send is retried; any other failure throws.
        if (errno != EINTR) throw System_Error("cannot send an echo request to " + Dotted(host_));
    }
}

// Waits out the whole time-out for our reply, whatever else arrives meanwhile.
int Icmp_Echo_Client::Await_Reply()
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms_);
    // Large enough for the biggest IPv4 datagram.
    std::vector<uint8_t> buffer(65536);
    while (Readable_Before(socket_->Fd(), deadline)) {
        sockaddr_in from{};
        socklen_t from_size = sizeof from;
        // MSG_DONTWAIT keeps the read from blocking past the deadline; EAGAIN and EINTR go back to
        // waiting.
        const ssize_t got = recvfrom(socket_->Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &from_size);
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            throw System_Error("cannot receive an echo reply from " + Dotted(host_));
        if (got < 0) continue;
        if (std::optional<int> size = Our_Reply_Size(buffer.data(), static_cast<size_t>(got),
                                                     from.sin_addr.s_addr))
            return *size;
    }
    // 0 when no matching reply came in time. A matching reply with no data also gives 0.
    return 0;
}

std::optional<int> Icmp_Echo_Client::Our_Reply_Size(const uint8_t* bytes, size_t size,
                                                    uint32_t sender) const
{
    const std::optional<Icmp_Echo> echo =
        socket_->Raw() ? Decode_Ip_Echo(bytes, size) : Decode_Echo(bytes, size);
    // Skips packets of another type, another sequence number or another sender; the caller then
    // keeps waiting.
    if (!echo || echo->type != Icmp_Echo_Reply || echo->seq != seq_ || sender != host_)
        return std::nullopt;
    // A ping socket's requests leave with an identifier the kernel chose, and the kernel passes
    // the socket only replies that carry it.
    if (socket_->Raw() && echo->id != id_) return std::nullopt;
    return static_cast<int>(echo->data.size());
}
