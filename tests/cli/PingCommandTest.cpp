// cfg5210-cli ping, run as a commissioning script runs it; only loopback is ever pinged, and a
// silent device is made in a network namespace of the test's own.
#include "update/EchoClient.h"
#include "update/IcmpSocket.h"

#include "CliProgram.h"
#include "IcmpAvailability.h"
#include "OwnNetwork.h"

#include <gtest/gtest.h>

namespace {

// The exit status and standard error of `ping ADDRESS`, from inside the child.
std::string Status_And_Errors(const std::string& cli, const std::string& address)
{
    const Run_Result r = Run_Program(cli, "ping " + address);
    return std::to_string(r.status) + " " + r.err;
}

}  // namespace

TEST(PingCommand, LoopbackAnswers)
{
    if (std::optional<std::string> why = No_Icmp_Socket()) GTEST_SKIP() << *why;
    const Run_Result r = Run_Program(Cli, "ping 127.0.0.1");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "127.0.0.1 answered\n");
    EXPECT_EQ(r.err, "");
}

TEST(PingCommand, UnusableAddressNeedsChecking)
{
    const Run_Result r = Run_Program(Cli, "ping 300.0.0.1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error!!! Check the Ip Address\n");
    EXPECT_EQ(Run_Program(Cli, "ping").status, 2);
    EXPECT_EQ(Run_Program(Cli, "ping 127.0.0.1 127.0.0.2").status, 2);
}

TEST(PingCommand, MessageComesInTheConfiguratorsLanguage)
{
    App_Folder app;
    app.Use_Language("Italiano", "STR 1037 = Errore!!! Controllare l'indirizzo IP\r\n");
    const Run_Result r = Run_Program(app.cli, "ping 1..2.3");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Errore!!! Controllare l'indirizzo IP\n");
}

// Gives up after about five seconds of silence.
TEST(PingCommand, SilentDeviceIsNotFound)
{
    const Child_Report report = In_Own_Network(Loopback::Up, [] {
        Write_Setting("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1");
        if (std::optional<std::string> why = No_Icmp_Socket()) throw Child_Skip{*why};
        return Status_And_Errors(Cli, "127.0.0.1");
    });
    if (report.skip) GTEST_SKIP() << *report.skip;
    EXPECT_EQ(report.text, "1 Device Not Found!\n");
}

TEST(PingCommand, RefusedSocketIsExplained)
{
    const Child_Report report = In_Own_Network(Loopback::Up, [] {
        Write_Setting("/proc/sys/net/ipv4/ping_group_range", "1 0");
        Give_Up_Raw_Sockets();
        return Status_And_Errors(Cli, "127.0.0.1");
    });
    if (report.skip) GTEST_SKIP() << *report.skip;
    const std::string expected_start = "1 Error!!! Check the Ip Address\n";
    EXPECT_EQ(report.text.rfind(expected_start, 0), 0u) << report.text;
    EXPECT_NE(report.text.find("setcap cap_net_raw+ep", expected_start.size()), std::string::npos)
        << report.text;
}
