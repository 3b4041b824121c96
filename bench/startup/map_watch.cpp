// Starts a program and prints how many microseconds pass until its first top-level window is
// mapped on the X display, then ends the program. It listens for the map itself instead of
// polling, so the figure is not rounded to a polling interval.
//   map_watch PROGRAM [ARGUMENTS...]      exit 0 with the figure on standard output
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Limit = std::chrono::seconds(30);

// Waits for a map of a child of the root; false when the limit passes or the connection fails.
bool Wait_For_Map(xcb_connection_t* c, Clock::time_point start)
{
    const int fd = xcb_get_file_descriptor(c);
    while (Clock::now() - start < Limit) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) return true;
        }
        if (xcb_connection_has_error(c)) return false;
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 50);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_watch PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    // A display server just started may take a moment before it accepts connections.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    for (int tries = 0; xcb_connection_has_error(c) && tries < 50; ++tries) {
        xcb_disconnect(c);
        ::poll(nullptr, 0, 100);
        c = xcb_connect(nullptr, nullptr);
    }
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_watch: cannot connect to the X display\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    pid_t pid;
    const auto start = Clock::now();
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "map_watch: cannot start %s\n", argv[1]);
        return 1;
    }
    const bool mapped = Wait_For_Map(c, start);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    xcb_disconnect(c);
    if (!mapped) {
        std::fprintf(stderr, "map_watch: %s mapped no window within 30 s\n", argv[1]);
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(took.count()));
    return 0;
}
