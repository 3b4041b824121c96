/*
 * Tests Device_Value_Changes, which lists the parameter fields whose text the device does not
 * receive as written, along with the value it gets instead. The Cases table pairs an edit of the
 * default ParameterSet with the field that should be reported. An empty change means nothing is
 * reported. The first test checks the reported list. The second builds a project from the same
 * edits and reads the field back through Inspect_Banks, so the announced value and the compiled
 * value cannot drift apart. The third checks the order of the list and the warning wording.
 */
#include "image/BankInspection.h"
#include "image/DeviceValueChanges.h"
#include "params/ParGenFile.h"
#include "texts/TextCatalogue.h"

#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// device_value is the number the device receives; not_a_number is set when the text did not read
// as a whole number and a fallback value was used.
struct Expected {
    uint32_t device_value;
    bool not_a_number;
};

struct Case {
    const char* what;
    std::function<void(ParameterSet&)> edit;
    Par field;
    std::optional<Expected> change;  // nothing: the device gets what the field says
    const char* bank_field;          // where the inspection shows the value, or nullptr
};

// Each helper returns a lambda that captures its arguments by value, so the static Cases table can
// keep it as a std::function after the call returns.
auto Typed(Par p, std::string text) { return [=](ParameterSet& s) { s.Set_Text(p, text); }; }
auto Chosen(Par p, int index) { return [=](ParameterSet& s) { s.Set_Index(p, index); }; }
// The gateway edit sets both the switch and the first octet, so the same "256" is reported when
// the gateway is on (low 8 bits, 0) and not reported when it is off.
auto Gateway(bool on, std::string octet)
{
    return [=](ParameterSet& s) {
        s.Set_Flag(Par::Ethernet_EN_GAT, on);
        s.Set_Text(Par::Ethernet_GAT1, octet);
    };
}

// Worked values: 99999 is 0x1869F, whose low 16 bits give 34463; "-1" in 32 bits gives 4294967295;
// "300" keeps its low 8 bits, 44; unreadable texts give the fallback shown, such as 1883 for the
// port, 10 for the send time and 1000 for the poll time.
const Case Cases[] = {
    {"letters after the port", Typed(Par::MQTT_Server_Port, "8883x"), Par::MQTT_Server_Port,
     Expected{1883, true}, "Server_Port"},
    {"port beyond 16 bits", Typed(Par::MQTT_Server_Port, "99999"), Par::MQTT_Server_Port,
     Expected{34463, false}, "Server_Port"},
    {"highest port", Typed(Par::MQTT_Server_Port, "65535"), Par::MQTT_Server_Port, {}, "Server_Port"},
    {"port in hexadecimal", Typed(Par::MQTT_Server_Port, "$22B3"), Par::MQTT_Server_Port, {},
     "Server_Port"},
    {"keep alive beyond 16 bits", Typed(Par::MQTT_Keep_Alive, "99999"), Par::MQTT_Keep_Alive,
     Expected{34463, false}, "Connect_Data.KeepAliveInterval"},
    {"blank keep alive is the default", Typed(Par::MQTT_Keep_Alive, "   "), Par::MQTT_Keep_Alive,
     {}, "Connect_Data.KeepAliveInterval"},
    {"negative send time", Typed(Par::MQTT_ASync_Send_Time, "-1"), Par::MQTT_ASync_Send_Time,
     Expected{4294967295u, false}, "Time_Poll"},
    {"send time with a blank inside", Typed(Par::MQTT_ASync_Send_Time, "1 0"),
     Par::MQTT_ASync_Send_Time, Expected{10, true}, "Time_Poll"},
    {"poll time in words", Typed(Par::NTP_Poll_Time, "often"), Par::NTP_Poll_Time,
     Expected{1000, true}, "NTP_Server_Poll"},
    {"no will QoS chosen", Chosen(Par::MQTT_Will_QoS, -1), Par::MQTT_Will_QoS,
     Expected{255, false}, "Connect_Data.Will.QoS"},
    {"no DMX direction chosen", Chosen(Par::DMX_DMX, -1), Par::DMX_DMX, Expected{1, false}, nullptr},
    {"address octet beyond a byte", Typed(Par::Ethernet_IP1, "300"), Par::Ethernet_IP1,
     Expected{44, false}, "Bank1.IP_Address"},
    {"gateway in use", Gateway(true, "256"), Par::Ethernet_GAT1, Expected{0, false}, nullptr},
    {"gateway switched off is not sent", Gateway(false, "256"), Par::Ethernet_GAT1, {}, nullptr},
};

}  // namespace

TEST(DeviceValueChanges, EachFieldTheCompilerNarrowsOrReplaces)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        ParameterSet set = ParameterSet::Defaults();
        c.edit(set);
        std::vector<Device_Value_Change> changes = Device_Value_Changes(set);
        if (!c.change) {
            // The streamed message runs only when the expectation fails, that is, when changes is
            // not empty, so front() is never reached on an empty vector.
            EXPECT_TRUE(changes.empty()) << Info(changes.front().field).name;
            continue;
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].field, c.field);
        EXPECT_EQ(changes[0].text, set.Stored(c.field));
        EXPECT_EQ(changes[0].device_value, c.change->device_value);
        EXPECT_EQ(changes[0].not_a_number, c.change->not_a_number);
    }
}

// What the warning announces is what the built image holds.
TEST(DeviceValueChanges, TheBuiltImageHoldsTheAnnouncedValue)
{
    for (const Case& c : Cases) {
        // Cases are skipped when they have no inspection line (DMX direction, gateway) or announce
        // no change, because then there is no value to compare.
        if (!c.bank_field || !c.change) continue;
        SCOPED_TRACE(c.what);
        ProjectFolder project;
        ParameterSet set = ParameterSet::Defaults();
        c.edit(set);
        Save_Parameters(set, project.File("ParGen.xml"));
        project.Topics({}, {});
        CompiledBanks banks = project.Build();
        BankInspection inspection = Inspect_Banks(banks.bank1, banks.bank2);
        const std::string* shown = inspection.Value(c.bank_field);
        ASSERT_NE(shown, nullptr);
        // Only the part before the first '.' is compared. For a dotted address that is the first
        // octet (44 for "300"); plain numbers have no dot, so the whole value is compared.
        EXPECT_EQ(shown->substr(0, shown->find('.')), std::to_string(c.change->device_value));
    }
}

// The edits are made in the order NTP, port, keep alive, but the changes must come back in the
// field order of the file: port, keep alive, NTP.
TEST(DeviceValueChanges, ListedInFileOrderAndWorded)
{
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::NTP_Poll_Time, "x");
    set.Set_Text(Par::MQTT_Server_Port, "99999");
    set.Set_Text(Par::MQTT_Keep_Alive, "8883x");
    std::vector<Device_Value_Change> changes = Device_Value_Changes(set);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].field, Par::MQTT_Server_Port);
    EXPECT_EQ(changes[1].field, Par::MQTT_Keep_Alive);
    EXPECT_EQ(changes[2].field, Par::NTP_Poll_Time);
    EXPECT_EQ(Device_Value_Change_Text(changes[0], "Server Port"),
              "Server Port: \"99999\" does not fit the device's field; the device gets 34463.");
    EXPECT_EQ(Device_Value_Change_Text(changes[1], "Keep Alive"),
              "Keep Alive: \"8883x\" is not a whole number; the device gets 0.");
}
