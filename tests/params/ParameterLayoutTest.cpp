/*
 * Checks, panel by panel, which rows Lay_Out shows for a set of parameter values, at what offset
 * each row stands, and how tall the panel becomes. Every case starts from
 * ParameterSet::Defaults(), runs a setter built by Unchanged, Flags or WiFi, and compares the
 * whole row list, so a row that appears, vanishes or moves fails under the case's name. Rows
 * mostly follow each other 28 apart from 12, so showing or hiding one row shifts every row after
 * it.
 */
#include "params/ParameterLayout.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Places = std::vector<Row_Place>;

// One expectation: a name printed with any failure, the setter applied to the defaults, and the
// exact rows and height Lay_Out must return.
struct Case {
    const char* what;
    std::function<void(ParameterSet&)> values;
    Places shown;
    int height;
};

// Each case gets a fresh default set, so values from one case never leak into the next. Both
// checks are EXPECTs, so a wrong row list still reports the height too.
void Check_Cases(Panel panel, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        ParameterSet set = ParameterSet::Defaults();
        c.values(set);
        Panel_Layout layout = Lay_Out(panel, set);
        EXPECT_EQ(layout.shown, c.shown) << c.what;
        EXPECT_EQ(layout.height, c.height) << c.what;
    }
}

void Unchanged(ParameterSet&) {}

// The flags are copied into a vector that the lambda captures by value, so the setter owns its
// list and still works when the Case holding it runs later.
auto Flags(std::initializer_list<Par> on)
{
    std::vector<Par> list(on);
    return [=](ParameterSet& s) {
        for (Par p : list) s.Set_Flag(p, true);
    };
}

// Sets the WiFi type and the secure type by index, then ticks the given flags. The cases pass -1
// for an index that matches no entry.
auto WiFi(int type, int secure = 0, std::vector<Par> on = {})
{
    return [=](ParameterSet& s) {
        s.Set_Index(Par::WiFi_Type, type);
        s.Set_Index(Par::WiFi_Secure_Type, secure);
        for (Par p : on) s.Set_Flag(p, true);
    };
}

}  // namespace

TEST(ParameterLayout, FixedPanels)
{
    Check_Cases(Panel::DMX, {{"dmx", Unchanged, {{Row::DMX_DMX, 12}, {Row::DMX_ChannelNum, 40}}, 94}});
    Check_Cases(Panel::NTP,
                {{"ntp", Unchanged, {{Row::NTP_Server_URL, 12}, {Row::NTP_Poll_Time, 40}}, 94}});
    // Ticking the gateway or DNS changes nothing: their octets are always shown.
    Check_Cases(Panel::Ethernet, {{"ethernet", Flags({Par::Ethernet_EN_GAT}),
                                   {{Row::Ethernet_IP, 12},
                                    {Row::Ethernet_SM, 40},
                                    {Row::Ethernet_GAT, 68},
                                    {Row::Ethernet_DNS, 96}},
                                   150}});
}

// The four will rows go in after WillFlag only when it is ticked. That pushes Username from 180 to
// 292 and the height from 264 to 376, because four rows of 28 make the 112.
TEST(ParameterLayout, WillRowsGoBetweenWillFlagAndUsername)
{
    const Places common = {{Row::MQTT_Server, 12},        {Row::MQTT_Server_Port, 40},
                           {Row::MQTT_Client_ID, 68},     {Row::MQTT_Keep_Alive, 96},
                           {Row::MQTT_Clean_Session, 124}, {Row::MQTT_WillFlag, 152}};
    Places without = common;
    without.insert(without.end(), {{Row::MQTT_Username, 180}, {Row::MQTT_Password, 208}});
    Places with = common;
    with.insert(with.end(), {{Row::MQTT_Will_TopicName, 180},
                             {Row::MQTT_Will_Message, 208},
                             {Row::MQTT_Will_Retained, 236},
                             {Row::MQTT_Will_QoS, 264},
                             {Row::MQTT_Username, 292},
                             {Row::MQTT_Password, 320}});
    Check_Cases(Panel::MQTT, {
                                 {"no will", Unchanged, without, 264},
                                 {"will", Flags({Par::MQTT_WillFlag}), with, 264 + 112},
                             });
}

TEST(ParameterLayout, WiFiRowsFollowTheTypeAndItsOptions)
{
    // The four address rows sit right under WiFi_Type, at 40 to 124, in every case built with
    // rows. The client cases list their rows in full because IP_Auto comes between.
    const Places address = {
        {Row::WiFi_IP, 40}, {Row::WiFi_SM, 68}, {Row::WiFi_GAT, 96}, {Row::WiFi_DNS, 124}};
    auto rows = [&](Places tail, bool with_address = true) {
        Places p = {{Row::WiFi_Type, 12}};
        if (with_address) p.insert(p.end(), address.begin(), address.end());
        p.insert(p.end(), tail.begin(), tail.end());
        return p;
    };
    // In these cases an access point hides Password only for secure type 0, and it alone shows
    // Max_Client and Channel. DHCP adds first IP, mask and lease time after En_DHCP, but a client
    // shows no En_DHCP row at all. A client with IP_Auto ticked shows WiFi_Name instead of the
    // address, while the direct type ignores IP_Auto.
    Check_Cases(
        Panel::WiFi,
        {
            {"access point", WiFi(0),
             rows({{Row::WiFi_Port, 152},
                   {Row::WiFi_SSID, 180},
                   {Row::WiFi_Secure_Type, 208},
                   {Row::WiFi_En_DHCP, 236},
                   {Row::WiFi_Max_Client, 264},
                   {Row::WiFi_Channel, 292}}),
             347},
            {"access point, WPA, DHCP", WiFi(0, 1, {Par::WiFi_EN_DHCP}),
             rows({{Row::WiFi_Port, 152},
                   {Row::WiFi_SSID, 180},
                   {Row::WiFi_Secure_Type, 208},
                   {Row::WiFi_Password, 236},
                   {Row::WiFi_En_DHCP, 264},
                   {Row::WiFi_DHCP_First_IP, 292},
                   {Row::WiFi_DHCP_SM, 320},
                   {Row::WiFi_Lease_Time, 348},
                   {Row::WiFi_Max_Client, 376},
                   {Row::WiFi_Channel, 404}}),
             459},
            // a secure type outside the list is not "Unsecured"
            {"access point, no secure type", WiFi(0, -1),
             rows({{Row::WiFi_Port, 152},
                   {Row::WiFi_SSID, 180},
                   {Row::WiFi_Secure_Type, 208},
                   {Row::WiFi_Password, 236},
                   {Row::WiFi_En_DHCP, 264},
                   {Row::WiFi_Max_Client, 292},
                   {Row::WiFi_Channel, 320}}),
             375},
            {"client, fixed address, DHCP ticked", WiFi(1, 2, {Par::WiFi_EN_DHCP}),
             {{Row::WiFi_Type, 12},
              {Row::WiFi_IP_Auto, 40},
              {Row::WiFi_IP, 68},
              {Row::WiFi_SM, 96},
              {Row::WiFi_GAT, 124},
              {Row::WiFi_DNS, 152},
              {Row::WiFi_Port, 180},
              {Row::WiFi_SSID, 208},
              {Row::WiFi_Password, 236}},
             290},
            {"client, automatic address", WiFi(1, 0, {Par::WiFi_IP_Auto}),
             {{Row::WiFi_Type, 12},
              {Row::WiFi_IP_Auto, 40},
              {Row::WiFi_Name, 68},
              {Row::WiFi_Port, 96},
              {Row::WiFi_SSID, 124},
              {Row::WiFi_Password, 152}},
             206},
            {"direct", WiFi(2, 1, {Par::WiFi_IP_Auto}),
             rows({{Row::WiFi_En_DHCP, 152},
                   {Row::WiFi_Port, 180},
                   {Row::WiFi_SSID, 208},
                   {Row::WiFi_Password, 236}}),
             290},
            {"no type, DHCP", WiFi(-1, 0, {Par::WiFi_EN_DHCP}),
             rows({{Row::WiFi_En_DHCP, 152},
                   {Row::WiFi_DHCP_First_IP, 180},
                   {Row::WiFi_DHCP_SM, 208},
                   {Row::WiFi_Lease_Time, 236},
                   {Row::WiFi_Port, 264},
                   {Row::WiFi_SSID, 292},
                   {Row::WiFi_Password, 320}}),
             374},
        });
}

// The off case ticks both auth flags yet shows only TLS_Enable, so the auth rows depend on Enable.
// The server certificate row is followed 23 below rather than 28, so Client_Auth moves from 68 to
// 91 when that row is shown.
TEST(ParameterLayout, TLSRowsFollowTheirSwitches)
{
    Check_Cases(
        Panel::TLS,
        {
            {"off", Flags({Par::TLS_En_Server_Auth, Par::TLS_En_Client_Auth}),
             {{Row::TLS_Enable, 12}},
             65},
            {"on", Flags({Par::TLS_Enable}),
             {{Row::TLS_Enable, 12}, {Row::TLS_En_Server_Auth, 40}, {Row::TLS_En_Client_Auth, 68}},
             121},
            {"server", Flags({Par::TLS_Enable, Par::TLS_En_Server_Auth}),
             {{Row::TLS_Enable, 12},
              {Row::TLS_En_Server_Auth, 40},
              {Row::TLS_Server_Cert, 68},
              {Row::TLS_En_Client_Auth, 91}},
             144},
            {"client", Flags({Par::TLS_Enable, Par::TLS_En_Client_Auth}),
             {{Row::TLS_Enable, 12},
              {Row::TLS_En_Server_Auth, 40},
              {Row::TLS_En_Client_Auth, 68},
              {Row::TLS_Client_Cert, 96},
              {Row::TLS_Client_Cert_Key, 124},
              {Row::TLS_Client_Cert_Key_Pass, 152}},
             206},
            {"both", Flags({Par::TLS_Enable, Par::TLS_En_Server_Auth, Par::TLS_En_Client_Auth}),
             {{Row::TLS_Enable, 12},
              {Row::TLS_En_Server_Auth, 40},
              {Row::TLS_Server_Cert, 68},
              {Row::TLS_En_Client_Auth, 91},
              {Row::TLS_Client_Cert, 119},
              {Row::TLS_Client_Cert_Key, 147},
              {Row::TLS_Client_Cert_Key_Pass, 175}},
             229},
        });
}
