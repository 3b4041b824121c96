#include "ParGenScreenFixture.h"

// Checks how the parameter screen's collapsible panels lay out their rows as check boxes and lists
// change, and that keyboard focus follows the layout. Each test opens the screen through the
// fixture, changes a control, then reads tops, heights and visibility. Rows stand 28 pixels apart,
// so the expected numbers step by that much. Hiding rows never clears their values; OK still saves
// them.
TEST_F(ParGenScreen, WillFlagInsertsFourRowsAndMovesThePanelsBelowBy112)
{
    Open();
    const char* below[] = {"CP_Ethernet", "CP_WiFi", "CP_TLS", "CP_NTP"};
    int before[4];
    for (int i = 0; i < 4; ++i) before[i] = Panel(below[i])->y();
    Click("CB_MQTT_WillFlag");
    EXPECT_TRUE(Shown("E_MQTT_Will_TopicName"));
    // Four rows of 28 pixels, from the will topic at 177 down to the password at 317, push every
    // panel below by 112. A second click takes them back out.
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
    // Type 0 with security 0 is the starting layout; the automatic-address box is not part of it.
    EXPECT_EQ(Height("CP_WiFi"), 347);
    EXPECT_EQ(Top("CB_WiFi_Secure_Type"), 205);
    EXPECT_FALSE(Shown("CB_WiFi_IP_Auto"));

    // Security index 1 adds the password row at 233 and pushes the DHCP box down to 264.
    List("CB_WiFi_Secure_Type")->setCurrentIndex(1);
    EXPECT_TRUE(Shown("E_WiFi_Password"));
    EXPECT_EQ(Top("E_WiFi_Password"), 233);
    EXPECT_EQ(Top("CB_WiFi_En_DHCP"), 264);
    List("CB_WiFi_Secure_Type")->setCurrentIndex(0);
    EXPECT_FALSE(Shown("E_WiFi_Password"));

    // DHCP on inserts the address, mask and lease rows, moving the channel list to 373.
    Click("CB_WiFi_En_DHCP");
    EXPECT_TRUE(Shown("E_WiFi_DHCP_SM4"));
    EXPECT_EQ(Top("E_WiFi_DHCP_First_IP1"), 261);
    EXPECT_EQ(Top("E_WiFi_Lease_Time"), 317);
    EXPECT_EQ(Top("CB_WiFi_Channel"), 373);

    // Type 1 hides the access-point rows and shows the automatic-address box at the top.
    List("CB_WiFi_Type")->setCurrentIndex(1);
    for (const char* hidden : {"CB_WiFi_Secure_Type", "CB_WiFi_En_DHCP", "E_WiFi_DHCP_First_IP1",
                               "CB_WiFi_Max_Client", "CB_WiFi_Channel", "E_WiFi_Name"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(Top("CB_WiFi_IP_Auto"), 40);
    EXPECT_EQ(Top("E_WiFi_IP1"), 65);
    EXPECT_EQ(Top("E_WiFi_Password"), 233);

    // Automatic address drops the address and gateway rows. Name, port and password move up, and
    // the panel shrinks from 347 to 206.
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
    // With server authentication off, client authentication moves up to 68 and its three rows
    // follow it at 28-pixel steps.
    EXPECT_EQ(Top("CB_TLS_En_Client_Auth"), 68);
    EXPECT_EQ(Top("E_TLS_Client_Cert"), 93);
    EXPECT_EQ(Top("E_TLS_Client_Cert_Key"), 121);
    EXPECT_EQ(Top("E_TLS_Client_Cert_Key_Pass"), 149);
    EXPECT_EQ(Height("CP_TLS"), 206);
    Click("CB_TLS_En_Server_Auth");
    // Server authentication puts its certificate row at 63 and pushes client authentication to 91.
    EXPECT_EQ(Top("E_TLS_Server_Cert"), 63);
    EXPECT_EQ(Top("CB_TLS_En_Client_Auth"), 91);
    Click("CB_TLS_Enable");
    EXPECT_FALSE(Shown("CB_TLS_En_Server_Auth"));
    EXPECT_FALSE(Shown("E_TLS_Client_Cert"));
    // TLS off leaves only its switch, so the panel is 65 pixels high.
    EXPECT_EQ(Height("CP_TLS"), 65);
}

TEST_F(ParGenScreen, StoredChoicesAreLaidOutWhenTheScreenIsShown)
{
    ParameterSet stored = ParameterSet::Defaults();
    stored.Set_Index(Par::WiFi_Type, 1);
    stored.Set_Flag(Par::WiFi_IP_Auto, true);
    stored.Set_Flag(Par::TLS_Enable, true);
    // The stored type, automatic address and TLS switch must be laid out when the screen opens,
    // not only when a control changes.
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
    // The header sits at the panel's top-left, so a click at (5, 5) toggles it.
    QTest::mouseClick(dmx->childAt(5, 5), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dmx->Is_Collapsed());
    EXPECT_EQ(dmx->height(), 24);
    EXPECT_FALSE(Shown("CB_DMX_DMX"));
    // Collapsing shrinks the panel from 94 to 24, and the MQTT panel moves up by the 70 pixels
    // saved.
    EXPECT_EQ(Panel("CP_MQTT")->y(), mqtt_y - 70);
    QTest::mouseClick(dmx->childAt(5, 5), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dmx->height(), 94);
    EXPECT_EQ(Panel("CP_MQTT")->y(), mqtt_y);
}

TEST_F(ParGenScreen, PanelHeadersAreReachedAndToggledFromTheKeyboard)
{
    Open();
    QtCollapsiblePanel* dmx = Panel("CP_DMX");
    QWidget* header = dmx->childAt(5, 5);
    ASSERT_TRUE(header);
    // The header takes Tab focus, and both Space and Return toggle it.
    EXPECT_EQ(header->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    header->setFocus(Qt::TabFocusReason);
    QTest::keyClick(header, Qt::Key_Space);
    EXPECT_TRUE(dmx->Is_Collapsed());
    QTest::keyClick(header, Qt::Key_Return);
    EXPECT_FALSE(dmx->Is_Collapsed());
    // The next Tab stop after the header is the first field of its panel.
    QTest::keyClick(header, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CB_DMX_DMX")
        << QApplication::focusWidget()->metaObject()->className();
}

// Tab goes through a panel's shown controls top to bottom, left to right, whatever rows the
// choices show.
TEST_F(ParGenScreen, TabFollowsTheScreenInEveryWiFiLayout)
{
    Open();
    auto order_in_wifi = [this] {
        QtCollapsiblePanel* wifi = Panel("CP_WiFi");
        std::vector<std::pair<int, int>> places;
        // Walks the whole window's focus chain once, starting and ending at the WiFi header. It
        // keeps only visible Tab stops inside the panel, each as (y, x) in panel coordinates.
        QWidget* w = wifi->Header();
        do {
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && wifi->isAncestorOf(w)) {
                QPoint at = w->mapTo(wifi, QPoint(0, 0));
                places.emplace_back(at.y(), at.x());
            }
            w = w->nextInFocusChain();
        } while (w != wifi->Header());
        return places;
    };
    struct Case {
        int type, secure;
        bool auto_address;
    } cases[] = {{0, 2, false}, {0, 0, false}, {1, 1, true}, {1, 0, false}, {2, 3, true}};
    for (const Case& c : cases) {
        List("CB_WiFi_Type")->setCurrentIndex(c.type);
        List("CB_WiFi_Secure_Type")->setCurrentIndex(c.secure);
        auto* automatic = Find<QCheckBox>("CB_WiFi_IP_Auto");
        // Click toggles the box, so it is clicked only when its state differs from the case.
        if (automatic->isChecked() != c.auto_address) Click("CB_WiFi_IP_Auto");
        std::vector<std::pair<int, int>> places = order_in_wifi();
        EXPECT_GT(places.size(), 3u);
        // A row's check box stands a few pixels lower than the fields beside it: rows are told
        // apart by more than that.
        std::string seen;
        for (auto [y, x] : places) seen += std::to_string(y) + "," + std::to_string(x) + " ";
        for (size_t i = 1; i < places.size(); ++i) {
            const auto [y0, x0] = places[i - 1];
            const auto [y1, x1] = places[i];
            // Each next stop must be more than 5 pixels lower, or level within 5 pixels and
            // further right. For example, (40, 191) then (45, 14) fails, since it is level but
            // leftward.
            EXPECT_TRUE(y1 > y0 + 5 || (std::abs(y1 - y0) <= 5 && x1 > x0))
                << "type " << c.type << ", secure " << c.secure << ", auto " << c.auto_address
                << ": " << seen;
        }
    }
}

TEST_F(ParGenScreen, HiddenFieldsKeepTheirValues)
{
    Open();
    // A poll time is typed because a new project's empty one fails the checks.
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
    // The will topic saved with its flag off, and the WiFi address hidden by automatic addressing,
    // both keep their values: the topic as typed, the address at its default 11.
    EXPECT_EQ(saved.Get_Text(Par::WiFi_IP4), "11");
}
