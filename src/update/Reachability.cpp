/*
 * Runs echo exchanges against one address until two answers have come or about five seconds have
 * passed, pausing on the supplied clock after each one. It reports the last exchange's result, and
 * an Echo_Error from the client is caught and recorded in the outcome.
 */
#include "update/Reachability.h"

#include <chrono>
#include <thread>

namespace {

constexpr int Replies_Wanted = 2;
constexpr int64_t Give_Up_After_Ms = 5000;
constexpr int Pause_Step_Ms = 10;

// One exchange, then one pause step, where the caller's screen processes its events. The client
// has its result before the pause, so there is nothing further to wait for.
void Exchange(Echo_Client& client, Ping_Clock& clock, const std::string& address,
              Ping_Outcome& outcome)
{
    // Ping's count of echoed bytes decides: any positive count is an answer (1) and 0 is silence
    // (2).
    outcome.ping_res = client.Ping(address) > 0 ? 1 : 2;
    ++outcome.exchanges;
    clock.Pause_Ms(Pause_Step_Ms);
}

void Exchange_Until_Settled(Echo_Client& client, Ping_Clock& clock, const std::string& address,
                            Ping_Outcome& outcome)
{
    // Taken before Set_Host, so time spent resolving a name counts against the five seconds.
    const int64_t start = clock.Now_Ms();
    client.Set_Host(address);
    int replies = 0;
    // do-while: at least one exchange runs even when resolving used up the time.
    do {
        Exchange(client, clock, address, outcome);
        if (outcome.ping_res == 1) ++replies;
    } while (replies < Replies_Wanted && clock.Now_Ms() - start <= Give_Up_After_Ms);
    // Only the last exchange counts: an answer followed by silence until the time runs out leaves
    // answered false.
    outcome.answered = outcome.ping_res == 1;
}

}  // namespace

int64_t Steady_Ping_Clock::Now_Ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Steady_Ping_Clock::Pause_Ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Ping_Outcome Send_Ping(Echo_Client& client, Ping_Clock& clock, const std::string& address)
{
    Ping_Outcome outcome;
    try {
        Exchange_Until_Settled(client, clock, address, outcome);
    } catch (const Echo_Error& e) {
        outcome.answered = false;
        outcome.error = true;
        outcome.error_text = e.what();
        // ping_res and exchanges keep what finished before the throw; an error in Set_Host leaves
        // ping_res at 0.
        outcome.socket_refused = dynamic_cast<const Echo_Permission_Error*>(&e) != nullptr;
    }
    return outcome;
}

// ping_res 0, from an error before any exchange, gives 1037 just as a last answered exchange does.
int Ping_Failure_Text(const Ping_Outcome& outcome) { return outcome.ping_res == 2 ? 1036 : 1037; }
