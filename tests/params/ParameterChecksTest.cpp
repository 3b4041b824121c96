/*
 * Tests Controllo_Dati, which checks a ParameterSet and returns std::nullopt when every check
 * passes, or otherwise the number of the first failing check. Passing gives a set that passes.
 * Check_Cases applies one change to a fresh copy of that set and compares the result, and Set
 * builds such a change from a single text value. The tests cover octet syntax, checks that run
 * only under a condition, numeric ranges, and the order in which failures win.
 */
#include "params/ParameterChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The defaults of a new project with the one value they lack, so that every check passes.
ParameterSet Passing()
{
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::NTP_Poll_Time, "0");
    return set;
}

struct Case {
    const char* what;
    // The change is applied to a copy of Passing(), and result is the expected check number, or
    // nullopt for a pass.
    std::function<void(ParameterSet&)> change;
    std::optional<int> result;
};

void Check_Cases(const std::vector<Case>& cases)
{
    // Every case starts from a fresh copy, so the changes never accumulate from one case to the
    // next.
    for (const Case& c : cases) {
        ParameterSet set = Passing();
        c.change(set);
        EXPECT_EQ(Controllo_Dati(set), c.result) << c.what;
    }
}

auto Set(Par p, const char* text)
{
    // Both the parameter and the literal pointer are captured by value, so the lambda outlives the
    // call.
    return [=](ParameterSet& s) { s.Set_Text(p, text); };
}

}  // namespace

TEST(ParameterChecks, NewProjectFailsAtThePollTimeUntilOneIsEntered)
{
    // The defaults fail only at the empty NTP poll time, which is check 618.
    EXPECT_EQ(Controllo_Dati(ParameterSet::Defaults()), 618);
    EXPECT_EQ(Controllo_Dati(Passing()), std::nullopt);
}

TEST(ParameterChecks, OctetsAcceptZeroTo255AndNothingElse)
{
    // Each octet has its own number: Ethernet_IP1 to IP4 fail as 576 to 579, and Ethernet_SM4
    // fails as 583. $ hex and a leading blank are accepted, but a trailing blank is not.
    Check_Cases({
        {"256", Set(Par::Ethernet_IP1, "256"), 576},
        {"-1", Set(Par::Ethernet_IP2, "-1"), 577},
        {"empty", Set(Par::Ethernet_IP3, ""), 578},
        {"1a", Set(Par::Ethernet_IP4, "1a"), 579},
        {"0", Set(Par::Ethernet_IP1, "0"), std::nullopt},
        {"255", Set(Par::Ethernet_IP1, "255"), std::nullopt},
        {"hex", Set(Par::Ethernet_IP1, "$FF"), std::nullopt},
        {"leading blank", Set(Par::Ethernet_IP1, " 1"), std::nullopt},
        {"trailing blank", Set(Par::Ethernet_IP1, "1 "), 576},
        {"mask 4", Set(Par::Ethernet_SM4, "x"), 583},
    });
}

TEST(ParameterChecks, EachStepRunsOnlyUnderItsCondition)
{
    // on sets a flag, both applies two changes in order, and type sets the WiFi_Type index, where
    // -1 means no type is chosen. The default type 0 is the access point.
    auto on = [](Par p) { return [=](ParameterSet& s) { s.Set_Flag(p, true); }; };
    auto both = [](auto a, auto b) { return [=](ParameterSet& s) { a(s); b(s); }; };
    auto type = [](int t) { return [=](ParameterSet& s) { s.Set_Index(Par::WiFi_Type, t); }; };
    // Gateway and DNS octets are checked only when their enable flag is on. The Wi-Fi address
    // block is skipped for a client with an automatic address and for no type. The DHCP block runs
    // for an access point and, otherwise, only with DHCP on, even when no type is chosen.
    Check_Cases({
        {"wired gateway off", Set(Par::Ethernet_GAT1, "999"), std::nullopt},
        {"wired gateway on", both(on(Par::Ethernet_EN_GAT), Set(Par::Ethernet_GAT1, "999")), 584},
        {"wired DNS off", Set(Par::Ethernet_DNS2, "999"), std::nullopt},
        {"wired DNS on", both(on(Par::Ethernet_EN_DNS), Set(Par::Ethernet_DNS2, "999")), 589},
        // Wi-Fi address block by type
        {"access point", Set(Par::WiFi_IP1, "x"), 592},
        {"client fixed", both(type(1), Set(Par::WiFi_SM3, "x")), 598},
        {"client auto", both(both(type(1), on(Par::WiFi_IP_Auto)), Set(Par::WiFi_IP1, "x")),
         std::nullopt},
        {"direct", both(type(2), Set(Par::WiFi_IP4, "x")), 595},
        {"no type", both(type(-1), Set(Par::WiFi_IP1, "x")), std::nullopt},
        {"wifi gateway off", Set(Par::WiFi_GAT1, "x"), std::nullopt},
        {"wifi gateway on", both(on(Par::WiFi_EN_Gateway), Set(Par::WiFi_GAT1, "x")), 600},
        {"wifi gateway, auto address",
         both(both(type(1), on(Par::WiFi_IP_Auto)),
              both(on(Par::WiFi_EN_Gateway), Set(Par::WiFi_GAT1, "x"))),
         std::nullopt},
        {"wifi DNS on", both(on(Par::WiFi_EN_DNS), Set(Par::WiFi_DNS4, "x")), 607},
        // DHCP block: always for an access point, otherwise only with DHCP on
        {"access point, DHCP off", Set(Par::WiFi_DHCP_First_IP1, "300"), 609},
        {"access point, DHCP mask", Set(Par::WiFi_DHCP_SM4, "300"), 616},
        {"client, DHCP off", both(type(1), Set(Par::WiFi_DHCP_First_IP1, "300")), std::nullopt},
        {"client, DHCP on",
         both(both(type(1), on(Par::WiFi_EN_DHCP)), Set(Par::WiFi_DHCP_First_IP2, "300")), 610},
        {"no type, DHCP on",
         both(both(type(-1), on(Par::WiFi_EN_DHCP)), Set(Par::WiFi_Lease_Time, "0")), 617},
        {"direct, DHCP off", both(type(2), Set(Par::WiFi_Lease_Time, "0")), std::nullopt},
    });
}

TEST(ParameterChecks, RangesOfPortLeasePollTimeAndChannels)
{
    // Only the port 10000 is refused within 0 to 65535, whether written as 10000 or $2710, and
    // anything above 65535 is refused too. The lease must lie from 1 to 99999999, the poll time
    // may be at most 10000000 without wrapping past 32 bits, and the channels must lie from 24 to
    // 512.
    Check_Cases({
        {"port 10000", Set(Par::WiFi_Port, "10000"), 608},
        {"port 9999", Set(Par::WiFi_Port, "9999"), std::nullopt},
        {"port 10001", Set(Par::WiFi_Port, "10001"), std::nullopt},
        {"port 0", Set(Par::WiFi_Port, "0"), std::nullopt},
        {"port 65535", Set(Par::WiFi_Port, "65535"), std::nullopt},
        {"port 65536", Set(Par::WiFi_Port, "65536"), 608},
        {"port hex 10000", Set(Par::WiFi_Port, "$2710"), 608},
        {"lease 0", Set(Par::WiFi_Lease_Time, "0"), 617},
        {"lease 1", Set(Par::WiFi_Lease_Time, "1"), std::nullopt},
        {"lease 99999999", Set(Par::WiFi_Lease_Time, "99999999"), std::nullopt},
        {"lease 100000000", Set(Par::WiFi_Lease_Time, "100000000"), 617},
        {"poll 10000000", Set(Par::NTP_Poll_Time, "10000000"), std::nullopt},
        {"poll 10000001", Set(Par::NTP_Poll_Time, "10000001"), 618},
        {"poll beyond 32 bits", Set(Par::NTP_Poll_Time, "4294967296"), 618},
        {"channels 23", Set(Par::DMX_Num_Channels, "23"), 1985},
        {"channels 24", Set(Par::DMX_Num_Channels, "24"), std::nullopt},
        {"channels 512", Set(Par::DMX_Num_Channels, "512"), std::nullopt},
        {"channels 513", Set(Par::DMX_Num_Channels, "513"), 1985},
    });
}

TEST(ParameterChecks, OnlyTheEarliestFailureIsReported)
{
    ParameterSet set = ParameterSet::Defaults();  // poll time empty: step 13
    set.Set_Text(Par::DMX_Num_Channels, "0");
    set.Set_Text(Par::WiFi_Port, "10000");
    set.Set_Text(Par::Ethernet_SM2, "x");
    set.Set_Text(Par::Ethernet_SM3, "x");
    // Among all the failures, Ethernet_SM2 comes first, so it is reported ahead of SM3, the port,
    // the poll time and the channels.
    EXPECT_EQ(Controllo_Dati(set), 581);
    set.Set_Text(Par::Ethernet_SM2, "0");
    set.Set_Text(Par::Ethernet_SM3, "0");
    // Once the masks pass, the port is the next failure, ahead of both the poll time and the
    // channels.
    EXPECT_EQ(Controllo_Dati(set), 608);
    set.Set_Text(Par::WiFi_Port, "1");
    EXPECT_EQ(Controllo_Dati(set), 618);
    set.Set_Text(Par::NTP_Poll_Time, "1");
    // With the poll time fixed, the channels, set to 0, are the last failure left.
    EXPECT_EQ(Controllo_Dati(set), 1985);
}
