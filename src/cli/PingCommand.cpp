#include "cli/PingCommand.h"

#include "cli/CliOutput.h"
#include "update/EchoClient.h"
#include "update/Reachability.h"

#include <cstdio>

int Run_Ping(const std::string& address)
{
    Icmp_Echo_Client client(400);
    Steady_Ping_Clock clock;
    const Ping_Outcome outcome = Send_Ping(client, clock, address);
    if (outcome.answered) {
        Print_Text(4879, {address});
        return 0;
    }
    Print_Error_Text(Ping_Failure_Text(outcome));
    // Only the user can lift this one, and the explanation says how.
    if (outcome.socket_refused) std::fprintf(stderr, "%s\n", outcome.error_text.c_str());
    return 1;
}
