#include "ParGenScreenFixture.h"

TEST_F(ParGenScreen, WillFlagInsertsFourRowsAndMovesThePanelsBelowBy112)
{
    Open();
    const char* below[] = {"CP_Ethernet", "CP_WiFi", "CP_TLS", "CP_NTP"};
    int before[4];
    for (int i = 0; i < 4; ++i) before[i] = Panel(below[i])->y();
    Click("CB_MQTT_WillFlag");
    EXPECT_TRUE(Shown("E_MQTT_Will_TopicName"));
    EXPECT_EQ(Top("E_MQTT_Will_TopicName"), 177);
    EXPECT_EQ(Top("CB_MQTT_Will_QoS"), 261);
    EXPECT_EQ(Top("E_MQTT_Username"), 289);
    EXPECT_EQ(Top("E_MQTT_Password"), 317);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Panel(below[i])->y(), before[i] + 112) << below[i];
    Click("CB_MQTT_WillFlag");
    EXPECT_FALSE(Shown("E_MQTT_Will_TopicName"));
    EXPECT_EQ(Panel("CP_NTP")->y(), before[3]);
}

TEST_F(ParGenScreen, WiFiRowsFollowTypeAddressSecurityAndDHCP)
{
    Open();
    EXPECT_EQ(Height("CP_WiFi"), 347);
    EXPECT_EQ(Top("CB_WiFi_Secure_Type"), 205);
    EXPECT_FALSE(Shown("CB_WiFi_IP_Auto"));

    List("CB_WiFi_Secure_Type")->setCurrentIndex(1);
    EXPECT_TRUE(Shown("E_WiFi_Password"));
    EXPECT_EQ(Top("E_WiFi_Password"), 233);
    EXPECT_EQ(Top("CB_WiFi_En_DHCP"), 264);
    List("CB_WiFi_Secure_Type")->setCurrentIndex(0);
    EXPECT_FALSE(Shown("E_WiFi_Password"));

    Click("CB_WiFi_En_DHCP");
    EXPECT_TRUE(Shown("E_WiFi_DHCP_SM4"));
    EXPECT_EQ(Top("E_WiFi_DHCP_First_IP1"), 261);
    EXPECT_EQ(Top("E_WiFi_Lease_Time"), 317);
    EXPECT_EQ(Top("CB_WiFi_Channel"), 373);

    List("CB_WiFi_Type")->setCurrentIndex(1);
    for (const char* hidden : {"CB_WiFi_Secure_Type", "CB_WiFi_En_DHCP", "E_WiFi_DHCP_First_IP1",
                               "CB_WiFi_Max_Client", "CB_WiFi_Channel", "E_WiFi_Name"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(Top("CB_WiFi_IP_Auto"), 40);
    EXPECT_EQ(Top("E_WiFi_IP1"), 65);
    EXPECT_EQ(Top("E_WiFi_Password"), 233);

    Click("CB_WiFi_IP_Auto");
    EXPECT_FALSE(Shown("E_WiFi_IP1"));
    EXPECT_FALSE(Shown("CB_WiFi_En_Gat"));
    EXPECT_EQ(Top("E_WiFi_Name"), 65);
    EXPECT_EQ(Top("E_WiFi_Port"), 93);
    EXPECT_EQ(Top("E_WiFi_Password"), 149);
    EXPECT_EQ(Height("CP_WiFi"), 206);

    // WiFi Direct shows every row its checks may name: address, gateway, DNS, DHCP, port, SSID,
    // password.
    List("CB_WiFi_Type")->setCurrentIndex(2);
    for (const char* shown : {"E_WiFi_IP1", "E_WiFi_SM1", "E_WiFi_GAT1", "E_WiFi_DNS1",
                              "CB_WiFi_En_DHCP", "E_WiFi_Lease_Time", "E_WiFi_Port", "E_WiFi_SSID",
                              "E_WiFi_Password"})
        EXPECT_TRUE(Shown(shown)) << shown;
    EXPECT_FALSE(Shown("CB_WiFi_IP_Auto"));
}

TEST_F(ParGenScreen, TLSRowsFollowTheirSwitches)
{
    Open();
    Click("CB_TLS_Enable");
    Click("CB_TLS_En_Client_Auth");
    EXPECT_FALSE(Shown("E_TLS_Server_Cert"));
    EXPECT_EQ(Top("CB_TLS_En_Client_Auth"), 68);
    EXPECT_EQ(Top("E_TLS_Client_Cert"), 93);
    EXPECT_EQ(Top("E_TLS_Client_Cert_Key"), 121);
    EXPECT_EQ(Top("E_TLS_Client_Cert_Key_Pass"), 149);
    EXPECT_EQ(Height("CP_TLS"), 206);
    Click("CB_TLS_En_Server_Auth");
    EXPECT_EQ(Top("E_TLS_Server_Cert"), 63);
    EXPECT_EQ(Top("CB_TLS_En_Client_Auth"), 91);
    Click("CB_TLS_Enable");
    EXPECT_FALSE(Shown("CB_TLS_En_Server_Auth"));
    EXPECT_FALSE(Shown("E_TLS_Client_Cert"));
    EXPECT_EQ(Height("CP_TLS"), 65);
}

TEST_F(ParGenScreen, StoredChoicesAreLaidOutWhenTheScreenIsShown)
{
    ParameterSet stored = ParameterSet::Defaults();
    stored.Set_Index(Par::WiFi_Type, 1);
    stored.Set_Flag(Par::WiFi_IP_Auto, true);
    stored.Set_Flag(Par::TLS_Enable, true);
    Save_Parameters(stored, path);
    Open();
    EXPECT_TRUE(Shown("E_WiFi_Name"));
    EXPECT_TRUE(Shown("CB_TLS_En_Server_Auth"));
}

TEST_F(ParGenScreen, CollapsingAPanelMovesThePanelsBelow)
{
    Open();
    QtCollapsiblePanel* dmx = Panel("CP_DMX");
    const int mqtt_y = Panel("CP_MQTT")->y();
    QTest::mouseClick(dmx->childAt(5, 5), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dmx->Is_Collapsed());
    EXPECT_EQ(dmx->height(), 24);
    EXPECT_FALSE(Shown("CB_DMX_DMX"));
    EXPECT_EQ(Panel("CP_MQTT")->y(), mqtt_y - 70);
    QTest::mouseClick(dmx->childAt(5, 5), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dmx->height(), 94);
    EXPECT_EQ(Panel("CP_MQTT")->y(), mqtt_y);
}

TEST_F(ParGenScreen, HiddenFieldsKeepTheirValues)
{
    Open();
    Type("E_NTP_Poll_Time", "0");
    Click("CB_MQTT_WillFlag");
    Type("E_MQTT_Will_TopicName", "t/will");
    Click("CB_MQTT_WillFlag");
    List("CB_WiFi_Type")->setCurrentIndex(1);
    Click("CB_WiFi_IP_Auto");
    Click("Btn_OK");
    ParameterSet saved = Load_Parameters(path);
    EXPECT_EQ(saved.Get_Text(Par::MQTT_Will_Topic_Name), "t/will");
    EXPECT_FALSE(saved.Get_Flag(Par::MQTT_WillFlag));
    EXPECT_EQ(saved.Get_Text(Par::WiFi_IP4), "11");
}
