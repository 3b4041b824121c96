#pragma once
// Runs part of a test in a child process with a network namespace of its own. There it may make a
// silent device, change network settings or drop the right to raw sockets without touching the
// machine's network or the test process. Linux only; needs CAP_SYS_ADMIN for the namespace.
#include <cerrno>
#include <cstring>
#include <functional>
#include <linux/capability.h>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fstream>
#include <unistd.h>

// Thrown by a body that finds it cannot do its part here; the test is then skipped with the reason.
struct Child_Skip {
    std::string reason;
};

struct Child_Report {
    std::optional<std::string> skip;
    std::string text;  // what the body returned, or why the child failed
};

enum class Loopback { Up, Down };

namespace own_network {

inline std::string Error_Text(const std::string& what) { return what + ": " + std::strerror(errno); }

inline void Bring_Up_Loopback()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    const bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0 &&
                    (request.ifr_flags |= IFF_UP, ioctl(fd, SIOCSIFFLAGS, &request) == 0);
    const std::string failure = up ? "" : Error_Text("cannot bring lo up");
    if (fd >= 0) close(fd);
    if (!up) throw Child_Skip{failure};
}

// The body's text prefixed with R, or a skip reason prefixed with S.
inline std::string Run_Child(Loopback lo, const std::function<std::string()>& body)
{
    if (unshare(CLONE_NEWNET) != 0) return "S" + Error_Text("unshare(CLONE_NEWNET) refused");
    try {
        if (lo == Loopback::Up) Bring_Up_Loopback();
        return "R" + body();
    } catch (const Child_Skip& skip) {
        return "S" + skip.reason;
    } catch (const std::exception& e) {
        return std::string("Runexpected exception: ") + e.what();
    }
}

inline std::string Read_All(int fd)
{
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) != 0;) {
        if (n > 0) text.append(chunk, static_cast<size_t>(n));
        else if (errno != EINTR) break;
    }
    return text;
}

}  // namespace own_network

inline Child_Report In_Own_Network(Loopback lo, const std::function<std::string()>& body)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return {std::nullopt, own_network::Error_Text("pipe")};
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_fds[0]);
        const std::string report = own_network::Run_Child(lo, body);
        const bool sent = write(pipe_fds[1], report.data(), report.size()) ==
                          static_cast<ssize_t>(report.size());
        _exit(sent ? 0 : 1);
    }
    close(pipe_fds[1]);
    const std::string report = child > 0 ? own_network::Read_All(pipe_fds[0]) : "";
    close(pipe_fds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || report.empty())
        return {std::nullopt, "the child process failed"};
    if (report[0] == 'S') return {report.substr(1), ""};
    return {std::nullopt, report.substr(1)};
}

// Writes a setting under /proc/sys for the namespace; throws Child_Skip when it is not writable.
inline void Write_Setting(const std::string& path, const std::string& value)
{
    std::ofstream file(path);
    file << value;
    file.flush();
    if (!file) throw Child_Skip{"cannot write " + path};
}

// Takes CAP_NET_RAW from this process and from every program it starts, as an ordinary user
// runs without it.
inline void Give_Up_Raw_Sockets()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    if (prctl(PR_CAPBSET_DROP, CAP_NET_RAW, 0, 0, 0) != 0 ||
        syscall(SYS_capget, &header, caps) != 0)
        throw Child_Skip{own_network::Error_Text("cannot drop CAP_NET_RAW")};
    caps[0].effective &= ~(1u << CAP_NET_RAW);
    caps[0].permitted &= ~(1u << CAP_NET_RAW);
    caps[0].inheritable &= ~(1u << CAP_NET_RAW);
    if (syscall(SYS_capset, &header, caps) != 0)
        throw Child_Skip{own_network::Error_Text("cannot drop CAP_NET_RAW")};
}
