// The real client, on loopback only: the machine's own lo, or lo in a network namespace the test
// makes for itself.
#include "update/EchoClient.h"

#include "EchoResponder.h"
#include "OwnNetwork.h"

#include <gtest/gtest.h>

namespace {

// The bytes of one exchange with 127.0.0.1, or the client's error.
std::string Ping_Loopback(Icmp_Echo_Client& client)
{
    client.Set_Host("127.0.0.1");
    try {
        return std::to_string(client.Ping("127.0.0.1"));
    } catch (const Echo_Permission_Error& e) {
        throw Child_Skip{e.what()};
    } catch (const Echo_Error& e) {
        return std::string("error: ") + e.what();
    }
}

#define SKIP_OR_EXPECT(report, expected_text)         \
    do {                                               \
        if ((report).skip) GTEST_SKIP() << *(report).skip; \
        EXPECT_EQ((report).text, expected_text);       \
    } while (0)

}  // namespace

TEST(IcmpEchoClient, LoopbackEchoesTheData)
{
    Icmp_Echo_Client client;
    client.Set_Host("127.0.0.1");
    try {
        // The address's odd length puts the checksum's padding to the test on a raw socket.
        EXPECT_EQ(client.Ping("127.0.0.1"), 9);
        EXPECT_EQ(client.Ping(std::string(1000, 'x')), 1000);
    } catch (const Echo_Permission_Error& e) {
        GTEST_SKIP() << e.what();
    }
}

TEST(IcmpEchoClient, HostNamesResolveToIpv4)
{
    Icmp_Echo_Client client;
    EXPECT_EQ(client.Address(), "");
    client.Set_Host("localhost");
    EXPECT_EQ(client.Address().rfind("127.", 0), 0u) << client.Address();
    client.Set_Host("192.168.1.20");
    EXPECT_EQ(client.Address(), "192.168.1.20");
}

TEST(IcmpEchoClient, UnusableAddressTextsAreRefused)
{
    // ".def" is no top-level domain, so the name cannot resolve. Leading zeros read as octal in
    // some tools, so "010" has no single meaning.
    for (const char* text : {"300.1.1.1", "1..2.3", "abc.def", "", "1.2.3", "1.2.3.4.5", "1.2.3.",
                             "127.1", "2130706433", "0x7f.0.0.1", "192.168.1.010", " 127.0.0.1",
                             "127.0.0.1 ", "my device"}) {
        SCOPED_TRACE(text);
        Icmp_Echo_Client client;
        client.Set_Host("127.0.0.1");
        EXPECT_THROW(client.Set_Host(text), Echo_Error);
        // The earlier host is gone, so nothing is sent anywhere.
        EXPECT_EQ(client.Address(), "");
        EXPECT_THROW(client.Ping("x"), Echo_Error);
    }
}

TEST(IcmpEchoClient, SilentDeviceGivesNothing)
{
    const Child_Report report = In_Own_Network(Loopback::Up, [] {
        Write_Setting("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1");
        Icmp_Echo_Client client(400);
        return Ping_Loopback(client);
    });
    SKIP_OR_EXPECT(report, "0");
}

TEST(IcmpEchoClient, UnreachableNetworkIsAnError)
{
    const Child_Report report = In_Own_Network(Loopback::Down, [] {
        Icmp_Echo_Client client(400);
        return Ping_Loopback(client).substr(0, 6);
    });
    SKIP_OR_EXPECT(report, "error:");
}

TEST(IcmpEchoClient, RepliesForOthersAreNotOurs)
{
    const Child_Report report = In_Own_Network(Loopback::Up, [] {
        Write_Setting("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1");
        const pid_t responder = Start_Echo_Responder();
        // Long enough that the responder always makes it; the decoys all come first.
        Icmp_Echo_Client client(5000);
        const std::string result = Ping_Loopback(client);
        waitpid(responder, nullptr, 0);
        return result;
    });
    SKIP_OR_EXPECT(report, "9");
}

TEST(IcmpEchoClient, RefusedSocketsSayHowToAllowThem)
{
    const Child_Report report = In_Own_Network(Loopback::Up, [] {
        Write_Setting("/proc/sys/net/ipv4/ping_group_range", "1 0");
        Give_Up_Raw_Sockets();
        Icmp_Echo_Client client;
        client.Set_Host("127.0.0.1");
        try {
            client.Ping("127.0.0.1");
            return std::string("answered");
        } catch (const Echo_Permission_Error& e) {
            return std::string(e.what());
        }
    });
    if (report.skip) GTEST_SKIP() << *report.skip;
    EXPECT_NE(report.text.find("setcap cap_net_raw+ep"), std::string::npos) << report.text;
    EXPECT_NE(report.text.find("net.ipv4.ping_group_range"), std::string::npos) << report.text;
}
