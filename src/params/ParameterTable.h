#pragma once
// The 80 communication parameters in the order ParGen.xml stores them: element name, kind,
// default as stored in the file, and for list indices the number of items. This one list drives
// the defaults, the reader and the writer, so a parameter is added or changed here only.
//
// X(name, kind, default, list size)
//   Text   any text, kept as typed
//   Exact  flag that is on only when the stored text is exactly "1"
//   Number flag that is on when the stored text reads as the whole number 1
//   Index  position in a fixed list of `list size` items
#define CFG_PARAMETERS(X)                            \
    X(MQTT_Server_URL, Text, "", 0)                  \
    X(MQTT_Server_Port, Text, "1883", 0)             \
    X(MQTT_Client_ID, Text, "", 0)                   \
    X(MQTT_Keep_Alive, Text, "", 0)                  \
    X(MQTT_Clean_Session, Exact, "0", 0)             \
    X(MQTT_WillFlag, Exact, "0", 0)                  \
    X(MQTT_Will_Topic_Name, Text, "", 0)             \
    X(MQTT_Will_Message, Text, "", 0)                \
    X(MQTT_Will_Retained, Exact, "0", 0)             \
    X(MQTT_Will_QoS, Index, "0", 3)                  \
    X(MQTT_Username, Text, "", 0)                    \
    X(MQTT_Password, Text, "", 0)                    \
    X(MQTT_ASync_Send_Time, Text, "", 0) /* "10" without a file */ \
    X(Ethernet_IP1, Text, "192", 0)                  \
    X(Ethernet_IP2, Text, "168", 0)                  \
    X(Ethernet_IP3, Text, "0", 0)                    \
    X(Ethernet_IP4, Text, "10", 0)                   \
    X(Ethernet_SM1, Text, "255", 0)                  \
    X(Ethernet_SM2, Text, "255", 0)                  \
    X(Ethernet_SM3, Text, "255", 0)                  \
    X(Ethernet_SM4, Text, "0", 0)                    \
    X(Ethernet_GAT1, Text, "192", 0)                 \
    X(Ethernet_GAT2, Text, "168", 0)                 \
    X(Ethernet_GAT3, Text, "0", 0)                   \
    X(Ethernet_GAT4, Text, "1", 0)                   \
    X(Ethernet_EN_GAT, Exact, "0", 0)                \
    X(Ethernet_DNS1, Text, "8", 0)                   \
    X(Ethernet_DNS2, Text, "8", 0)                   \
    X(Ethernet_DNS3, Text, "8", 0)                   \
    X(Ethernet_DNS4, Text, "8", 0)                   \
    X(Ethernet_EN_DNS, Exact, "0", 0)                \
    X(WiFi_Type, Index, "0", 3)                      \
    X(WiFi_IP_Auto, Number, "0", 0)                  \
    X(WiFi_IP1, Text, "192", 0)                      \
    X(WiFi_IP2, Text, "168", 0)                      \
    X(WiFi_IP3, Text, "0", 0)                        \
    X(WiFi_IP4, Text, "11", 0)                       \
    X(WiFi_SM1, Text, "255", 0)                      \
    X(WiFi_SM2, Text, "255", 0)                      \
    X(WiFi_SM3, Text, "255", 0)                      \
    X(WiFi_SM4, Text, "0", 0)                        \
    X(WiFi_EN_Gateway, Number, "0", 0)               \
    X(WiFi_GAT1, Text, "192", 0)                     \
    X(WiFi_GAT2, Text, "168", 0)                     \
    X(WiFi_GAT3, Text, "0", 0)                       \
    X(WiFi_GAT4, Text, "1", 0)                       \
    X(WiFi_EN_DNS, Number, "0", 0)                   \
    X(WiFi_DNS1, Text, "8", 0)                       \
    X(WiFi_DNS2, Text, "8", 0)                       \
    X(WiFi_DNS3, Text, "8", 0)                       \
    X(WiFi_DNS4, Text, "8", 0)                       \
    X(WiFi_Port, Text, "502", 0)                     \
    X(WiFi_EN_WPS, Number, "0", 0)                   \
    X(WiFi_SSID, Text, "", 0)                        \
    X(WiFi_PWD, Text, "", 0)                         \
    X(WiFi_Secure_Type, Index, "0", 4)               \
    X(WiFi_EN_DHCP, Number, "0", 0)                  \
    X(WiFi_DHCP_First_IP1, Text, "192", 0)           \
    X(WiFi_DHCP_First_IP2, Text, "168", 0)           \
    X(WiFi_DHCP_First_IP3, Text, "0", 0)             \
    X(WiFi_DHCP_First_IP4, Text, "200", 0)           \
    X(WiFi_DHCP_SM1, Text, "255", 0)                 \
    X(WiFi_DHCP_SM2, Text, "255", 0)                 \
    X(WiFi_DHCP_SM3, Text, "255", 0)                 \
    X(WiFi_DHCP_SM4, Text, "0", 0)                   \
    X(WiFi_Lease_Time, Text, "86400", 0)             \
    X(WiFi_Name, Text, "", 0)                        \
    X(WiFi_Max_Client, Index, "0", 10)               \
    X(WiFi_Channel, Index, "1", 12)                  \
    X(TLS_Enable, Number, "0", 0)                    \
    X(TLS_En_Server_Auth, Number, "0", 0)            \
    X(TLS_Server_Auth_Certificate, Text, "", 0)      \
    X(TLS_En_Client_Auth, Number, "0", 0)            \
    X(TLS_Client_Auth_Certificate, Text, "", 0)      \
    X(TLS_Client_Auth_Key, Text, "", 0)              \
    X(TLS_Client_Auth_Key_Password, Text, "", 0)     \
    X(NTP_Server_URL, Text, "", 0)                   \
    X(NTP_Poll_Time, Text, "", 0)                    \
    X(DMX_DMX, Index, "1", 2)                        \
    X(DMX_Num_Channels, Text, "512", 0)
