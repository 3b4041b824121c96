/*
 * Tries each resolved address in turn with a non-blocking connect and waits for it with poll, one
 * deadline slice at a time. Connect returns 0, an errno, or -1 for a stop, and Probe_Tcp maps that
 * to the outcome.
 */
#include "broker/TcpProbe.h"

#include "common/WriteSteps.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace {

// 0 once connected, the connection's errno when it failed, -1 when the deadline or the user
// ended the wait.
int Await_Connection(int fd, const Test_Deadline& deadline)
{
    while (!deadline.Over()) {
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(deadline.Next_Wait().count()));
        // EINTR falls through to the continue below, and the wait is tried again.
        if (ready < 0 && errno != EINTR) return errno;
        if (ready <= 0) continue;
        int error = 0;
        socklen_t length = sizeof error;
        // Once the socket is writable, SO_ERROR holds the connection's result: 0 when connected,
        // for example ECONNREFUSED when refused.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
        return error;
    }
    return -1;
}

int Connect(const Socket_Address& a, const Test_Deadline& deadline)
{
    // Closed however the attempt ends.
    const Unique_Fd s(::socket(a.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!s.valid()) return errno;
    // A connect can finish at once, for example to a local address, and then no wait is needed.
    if (::connect(s.get(), reinterpret_cast<const sockaddr*>(&a.address), a.length) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    return Await_Connection(s.get(), deadline);
}

}  // namespace

Tcp_Probe Probe_Tcp(const std::vector<Socket_Address>& addresses, const Test_Deadline& deadline)
{
    // Starting at ECONNREFUSED makes an empty address list report Refused. Otherwise the last
    // address's error decides: refused on A and then ETIMEDOUT on B gives Failed with the words
    // for ETIMEDOUT.
    int error = ECONNREFUSED;
    for (const Socket_Address& a : addresses) {
        error = Connect(a, deadline);
        if (error == 0) return {Tcp_Probe::Outcome::Connected, ""};
        if (error < 0) break;
    }
    // A failure that came in after the deadline passed is also reported as Stopped.
    if (error < 0 || deadline.Over()) return {Tcp_Probe::Outcome::Stopped, ""};
    if (error == ECONNREFUSED) return {Tcp_Probe::Outcome::Refused, ""};
    return {Tcp_Probe::Outcome::Failed, std::strerror(error)};
}
