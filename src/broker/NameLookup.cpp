/*
 * Resolves the broker's host and port on a detached thread while the caller waits on a condition
 * variable in deadline-sized slices. The Pending state is held by shared pointers in both threads,
 * so it lives until whichever ends last. The resolver publishes its status and addresses under the
 * mutex and sets done, and the waiter reads them only under that same mutex. When the wait stops
 * first, the thread still finishes and writes into state that nobody reads again.
 */
#include "broker/NameLookup.h"

#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Shared by the waiting test and the resolver thread, which may outlive the wait.
struct Pending {
    std::mutex mutex;
    std::condition_variable done_signal;
    bool done = false;
    int status = 0;
    std::vector<Socket_Address> addresses;
};

// Each address is copied out before freeaddrinfo, because the list is gone afterwards. The results
// are published under the lock, and done is set before the notify, so a woken waiter always finds
// them complete.
void Resolve(const std::shared_ptr<Pending>& pending, const std::string& host, uint16_t port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    std::vector<Socket_Address> addresses;
    for (addrinfo* a = found; a; a = a->ai_next) {
        Socket_Address s;
        std::memcpy(&s.address, a->ai_addr, a->ai_addrlen);
        s.length = a->ai_addrlen;
        addresses.push_back(s);
    }
    if (found) freeaddrinfo(found);
    std::lock_guard lock(pending->mutex);
    pending->status = status;
    pending->addresses = std::move(addresses);
    pending->done = true;
    pending->done_signal.notify_all();
}

}  // namespace

Name_Lookup Look_Up(const std::string& host, uint16_t port, const Test_Deadline& deadline)
{
    auto pending = std::make_shared<Pending>();
    // std::thread keeps its own copies of pending, host and port, so the resolver's inputs stay
    // valid after this function returns on a stop.
    std::thread(Resolve, pending, host, port).detach();
    Name_Lookup result;
    std::unique_lock lock(pending->mutex);
    // The loop re-checks done after every wake, spurious ones included; each wait lasts at most
    // one slice, so a cancel is noticed within about 100 ms.
    while (!pending->done) {
        if (deadline.Over()) {
            result.outcome = Name_Lookup::Outcome::Stopped;
            return result;
        }
        pending->done_signal.wait_for(lock, deadline.Next_Wait());
    }
    // A failure, or a success that found no address, leaves the outcome at its default of
    // Not_Found.
    if (pending->status != 0 || pending->addresses.empty()) {
        result.detail = gai_strerror(pending->status);
        return result;
    }
    result.outcome = Name_Lookup::Outcome::Found;
    result.addresses = std::move(pending->addresses);
    return result;
}
