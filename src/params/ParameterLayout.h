#pragma once
// Which rows of the parameter screen are shown, where, and how high each panel becomes, derived
// from the current values alone. The screen applies the result to its widgets.
#include "params/ParameterSet.h"

#include <vector>

// The panels of the screen, top to bottom.
enum class Panel { DMX, MQTT, Ethernet, WiFi, TLS, NTP };
inline constexpr int Panel_Count = 6;

// What a row holds after its label or check box, which fixes where its field stands and how high
// it is.
enum class Row_Kind {
    Edit,          // label, single-line edit
    List,          // label, drop-down list
    Memo,          // label, multi-line box
    Check,         // check box alone
    Octets,        // label, four octet edits
    Check_Octets,  // check box, four octet edits
};

// X(row, panel, kind); rows in each panel's top-to-bottom order.
#define CFG_SCREEN_ROWS(X)                          \
    X(DMX_DMX, DMX, List)                           \
    X(DMX_ChannelNum, DMX, Edit)                    \
    X(MQTT_Server, MQTT, Edit)                      \
    X(MQTT_Server_Port, MQTT, Edit)                 \
    X(MQTT_Client_ID, MQTT, Edit)                   \
    X(MQTT_Keep_Alive, MQTT, Edit)                  \
    X(MQTT_Clean_Session, MQTT, Check)              \
    X(MQTT_WillFlag, MQTT, Check)                   \
    X(MQTT_Will_TopicName, MQTT, Edit)              \
    X(MQTT_Will_Message, MQTT, Edit)                \
    X(MQTT_Will_Retained, MQTT, Check)              \
    X(MQTT_Will_QoS, MQTT, List)                    \
    X(MQTT_Username, MQTT, Edit)                    \
    X(MQTT_Password, MQTT, Memo)                    \
    X(MQTT_ASync_Send_Time, MQTT, Edit)             \
    X(Ethernet_IP, Ethernet, Octets)                \
    X(Ethernet_SM, Ethernet, Octets)                \
    X(Ethernet_GAT, Ethernet, Check_Octets)         \
    X(Ethernet_DNS, Ethernet, Check_Octets)         \
    X(WiFi_Type, WiFi, List)                        \
    X(WiFi_IP_Auto, WiFi, Check)                    \
    X(WiFi_IP, WiFi, Octets)                        \
    X(WiFi_SM, WiFi, Octets)                        \
    X(WiFi_GAT, WiFi, Check_Octets)                 \
    X(WiFi_DNS, WiFi, Check_Octets)                 \
    X(WiFi_Port, WiFi, Edit)                        \
    X(WiFi_En_WPS, WiFi, Check)                     \
    X(WiFi_SSID, WiFi, Edit)                        \
    X(WiFi_Password, WiFi, Edit)                    \
    X(WiFi_Secure_Type, WiFi, List)                 \
    X(WiFi_En_DHCP, WiFi, Check)                    \
    X(WiFi_DHCP_First_IP, WiFi, Octets)             \
    X(WiFi_DHCP_SM, WiFi, Octets)                   \
    X(WiFi_Lease_Time, WiFi, Edit)                  \
    X(WiFi_Name, WiFi, Edit)                        \
    X(WiFi_Max_Client, WiFi, List)                  \
    X(WiFi_Channel, WiFi, List)                     \
    X(TLS_Enable, TLS, Check)                       \
    X(TLS_En_Server_Auth, TLS, Check)               \
    X(TLS_Server_Cert, TLS, Memo)                   \
    X(TLS_En_Client_Auth, TLS, Check)               \
    X(TLS_Client_Cert, TLS, Memo)                   \
    X(TLS_Client_Cert_Key, TLS, Memo)               \
    X(TLS_Client_Cert_Key_Pass, TLS, Edit)          \
    X(NTP_Server_URL, NTP, Edit)                    \
    X(NTP_Poll_Time, NTP, Edit)

enum class Row : int {
#define CFG_ROW_ENUM(row, panel, kind) row,
    CFG_SCREEN_ROWS(CFG_ROW_ENUM)
#undef CFG_ROW_ENUM
};

// Geometry shared by every panel, in panel coordinates below the header.
namespace Row_Geometry {
inline constexpr int First_Y = 12;
inline constexpr int Step = 28;
inline constexpr int Head_X = 14;
inline constexpr int Field_X = 191;
inline constexpr int Field_Width = 238;
inline constexpr int Field_Above = 3;  // a field stands this much above its row's y
inline constexpr int Server_Cert_Above = 5;
inline constexpr int Edit_Height = 21;
inline constexpr int List_Height = 22;
inline constexpr int Memo_Height = 23;
inline constexpr int Check_Height = 17;
inline constexpr int Check_Width = 415;
inline constexpr int Check_Width_With_Octets = 175;
inline constexpr int Octet_X[4] = {191, 252, 313, 374};
inline constexpr int Octet_Width = 55;
inline constexpr int Dot_X[3] = {247, 308, 369};
inline constexpr int Header_Height = 24;
inline constexpr int Bottom_Margin = 12;
}  // namespace Row_Geometry

Panel Panel_Of(Row row);
Row_Kind Kind_Of(Row row);
// The rows of a panel, top to bottom, shown or not.
const std::vector<Row>& Panel_Rows(Panel panel);

// Top and height of the row's lowest field (for a check box alone, the box itself).
int Field_Top(Row row, int y);
int Field_Height(Row row);

struct Row_Place {
    Row row;
    int y;
    bool operator==(const Row_Place&) const = default;
};

struct Panel_Layout {
    std::vector<Row_Place> shown;  // every row not listed is hidden
    int height = 0;                // expanded height, header included
};

Panel_Layout Lay_Out(Panel panel, const ParameterSet& values);
