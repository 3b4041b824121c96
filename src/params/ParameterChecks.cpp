#include "params/ParameterChecks.h"

#include "common/TextRules.h"

#include <cstdint>

namespace {

bool Always(const ParameterSet&) { return true; }

bool Ethernet_Gateway(const ParameterSet& s) { return s.Get_Flag(Par::Ethernet_EN_GAT); }

bool Ethernet_DNS(const ParameterSet& s) { return s.Get_Flag(Par::Ethernet_EN_DNS); }

// In client mode with an automatic address, and with no type chosen, the converter has no fixed
// Wi-Fi address to check.
bool WiFi_Address(const ParameterSet& s)
{
    switch (s.Get_Index(Par::WiFi_Type)) {
    case 0:
    case 2:
        return true;
    case 1:
        return !s.Get_Flag(Par::WiFi_IP_Auto);
    default:
        return false;
    }
}

bool WiFi_Gateway(const ParameterSet& s)
{
    return WiFi_Address(s) && s.Get_Flag(Par::WiFi_EN_Gateway);
}

bool WiFi_DNS(const ParameterSet& s) { return WiFi_Address(s) && s.Get_Flag(Par::WiFi_EN_DNS); }

// An access point checks its DHCP range even while its DHCP server is switched off.
bool WiFi_DHCP(const ParameterSet& s)
{
    return s.Get_Index(Par::WiFi_Type) == 0 || s.Get_Flag(Par::WiFi_EN_DHCP);
}

constexpr int32_t Not_A_Number = -1;  // fails every range below

// One step checks `count` consecutive values against one range; value k fails with text
// `text` + k.
struct Step {
    bool (*applies)(const ParameterSet&);
    Par first;
    int count;
    int32_t min, max;
    int text;
    std::optional<int32_t> excluded = {};  // a value inside the range that is still refused
};

const Step Steps[] = {
    {Always, Par::Ethernet_IP1, 4, 0, 255, 576},
    {Always, Par::Ethernet_SM1, 4, 0, 255, 580},
    {Ethernet_Gateway, Par::Ethernet_GAT1, 4, 0, 255, 584},
    {Ethernet_DNS, Par::Ethernet_DNS1, 4, 0, 255, 588},
    {WiFi_Address, Par::WiFi_IP1, 4, 0, 255, 592},
    {WiFi_Address, Par::WiFi_SM1, 4, 0, 255, 596},
    {WiFi_Gateway, Par::WiFi_GAT1, 4, 0, 255, 600},
    {WiFi_DNS, Par::WiFi_DNS1, 4, 0, 255, 604},
    {Always, Par::WiFi_Port, 1, 0, 65535, 608, 10000},  // 10000 is taken by the converter itself
    {WiFi_DHCP, Par::WiFi_DHCP_First_IP1, 4, 0, 255, 609},
    {WiFi_DHCP, Par::WiFi_DHCP_SM1, 4, 0, 255, 613},
    {WiFi_DHCP, Par::WiFi_Lease_Time, 1, 1, 99999999, 617},
    {Always, Par::NTP_Poll_Time, 1, 0, 10000000, 618},
    {Always, Par::DMX_Num_Channels, 1, 24, 512, 1985},
};

bool Passes(const Step& step, const std::string& text)
{
    int32_t n = Text_To_Int(text, Not_A_Number);
    return n >= step.min && n <= step.max && n != step.excluded;
}

}  // namespace

std::optional<Par> Checked_Field(int text_id)
{
    for (const Step& step : Steps)
        if (text_id >= step.text && text_id < step.text + step.count)
            return static_cast<Par>(static_cast<int>(step.first) + text_id - step.text);
    return std::nullopt;
}

std::optional<int> Controllo_Dati(const ParameterSet& set)
{
    for (const Step& step : Steps) {
        if (!step.applies(set)) continue;
        for (int k = 0; k < step.count; ++k) {
            Par p = static_cast<Par>(static_cast<int>(step.first) + k);
            if (!Passes(step, set.Get_Text(p))) return step.text + k;
        }
    }
    return std::nullopt;
}
