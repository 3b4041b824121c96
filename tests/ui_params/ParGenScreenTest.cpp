/*
 * Covers the parameter screen from opening to saving through the shared fixture: default values
 * and layout, exact geometry, what OK writes, and how a failed check, Cancel, a write failure or a
 * broken file behave. Each test opens the screen without a modal loop and acts on named widgets.
 * Results are read from the recorded messages, the dialog result and the ParGen.xml file itself.
 * Texts set in the shared catalogue are put back at the end of a test.
 */
#include "ParGenScreenFixture.h"

#include "texts/TextCatalogue.h"

#include <QScrollArea>
#include <QScrollBar>

TEST_F(ParGenScreen, NewProjectShowsTheDefaultsInSixExpandedPanels)
{
    Open();
    EXPECT_EQ(Edit("E_Ethernet_IP1")->text(), "192");
    EXPECT_EQ(Edit("E_Ethernet_IP4")->text(), "10");
    EXPECT_EQ(Edit("E_Ethernet_DNS1")->text(), "8");
    EXPECT_FALSE(Find<QCheckBox>("CB_Ethernet_En_GAT")->isChecked());
    EXPECT_EQ(Edit("E_WiFi_IP4")->text(), "11");
    EXPECT_EQ(Edit("E_WiFi_DHCP_First_IP4")->text(), "200");
    EXPECT_EQ(Edit("E_WiFi_Lease_Time")->text(), "86400");
    EXPECT_EQ(Edit("E_WiFi_Port")->text(), "502");
    EXPECT_EQ(List("CB_WiFi_Channel")->currentText(), "1");
    EXPECT_EQ(List("CB_WiFi_Max_Client")->currentText(), "1");
    EXPECT_EQ(Edit("E_MQTT_Server_Port")->text(), "1883");
    EXPECT_EQ(List("CB_DMX_DMX")->currentText(), "OUT");
    EXPECT_EQ(Edit("E_DMX_ChannelNum")->text(), "512");
    EXPECT_EQ(Edit("E_MQTT_ASync_Send_Time")->text(), "10");
    EXPECT_EQ(List("CB_WiFi_Type")->currentText(), "Access Point");
    EXPECT_EQ(List("CB_WiFi_Secure_Type")->currentText(), "Unsecured");

    const char* panels[] = {"CP_DMX", "CP_MQTT", "CP_Ethernet", "CP_WiFi", "CP_TLS", "CP_NTP"};
    const char* captions[] = {"1. DMX", "2. MQTT", "3. Ethernet", "4. Wi-Fi",
                              "5. TLS (Transport Layer Security)", "6. NTP (Network Time Protocol)"};
    // Panels stack with no gap, so each y is the sum of the heights above: 0, 94, 358, 508, 855
    // and 920.
    const int heights[] = {94, 264, 150, 347, 65, 94};
    int y = 0;
    for (int i = 0; i < 6; ++i) {
        QtCollapsiblePanel* p = Panel(panels[i]);
        EXPECT_EQ(p->Caption(), captions[i]);
        EXPECT_FALSE(p->Is_Collapsed());
        EXPECT_EQ(p->y(), y) << panels[i];
        EXPECT_EQ(p->height(), heights[i]) << panels[i];
        y += heights[i];
    }
    EXPECT_FALSE(Shown("E_MQTT_Will_TopicName"));
    EXPECT_FALSE(Shown("E_MQTT_ASync_Send_Time"));
    EXPECT_FALSE(Shown("CB_TLS_En_Server_Auth"));
    EXPECT_FALSE(Shown("CB_WiFi_En_WPS"));
    EXPECT_FALSE(Shown("E_WiFi_Password"));
}

TEST_F(ParGenScreen, FrameAndRowGeometry)
{
    Open();
    EXPECT_EQ(screen.width(), 460);
    EXPECT_EQ(Find("P_Title")->height(), 69);
    EXPECT_EQ(Find("P_Button")->height(), 40);
    // OK ends 8 pixels before Cancel begins. Cancel's right edge at 445 leaves 15 pixels inside
    // the 460-wide screen.
    EXPECT_EQ(Find("Btn_OK")->geometry(), QRect(217, 6, 110, 28));
    EXPECT_EQ(Find("Btn_Cancel")->geometry(), QRect(335, 6, 110, 28));
    EXPECT_EQ(Find<QLabel>("L_SW_Code")->text(), "CFG5210");
    EXPECT_EQ(Find<QLabel>("L_SW_Desc")->text(), "Set Communication Setting");
    EXPECT_EQ(screen.windowTitle(), "Set Communication");

    EXPECT_EQ(Find("L_MQTT_Server")->pos(), QPoint(14, 12));
    EXPECT_EQ(Find("E_MQTT_Server")->geometry(), QRect(191, 9, 238, 21));
    EXPECT_EQ(Find("CB_DMX_DMX")->geometry(), QRect(191, 9, 238, 22));
    EXPECT_EQ(Find("E_MQTT_Password")->geometry(), QRect(191, 205, 238, 23));
    EXPECT_EQ(Find("CB_MQTT_Clean_Session")->geometry(), QRect(14, 124, 415, 17));
    EXPECT_EQ(Find("CB_Ethernet_En_GAT")->geometry(), QRect(14, 68, 175, 17));
    // Octets are 55 wide and 61 apart; each dot label sits just past its octet, at 191 + 55 + 1 =
    // 247 for the first.
    const int octet_x[] = {191, 252, 313, 374};
    const char* octets[] = {"E_Ethernet_SM1", "E_Ethernet_SM2", "E_Ethernet_SM3", "E_Ethernet_SM4"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Find(octets[k])->geometry(), QRect(octet_x[k], 37, 55, 21));
    EXPECT_EQ(Find("L_Ethernet_SM_Dot1")->pos(), QPoint(247, 40));
    EXPECT_EQ(Find("L_Ethernet_GAT_Dot3")->pos(), QPoint(369, 69));  // beside a check box
    EXPECT_EQ(Find("CB_WiFi_Channel")->geometry(), QRect(191, 289, 238, 22));
    EXPECT_EQ(Edit("E_Ethernet_IP1")->toolTip(), "Insert First byte of IP Address");
    EXPECT_EQ(Edit("E_Ethernet_GAT4")->toolTip(), "Insert Fourth byte of Default Gateway");
    EXPECT_EQ(Find("CB_Ethernet_DNS")->toolTip(), "Enable/disable the Domain Name System");
}

TEST_F(ParGenScreen, OKWritesTheFieldsOnceTheChecksPass)
{
    Open();
    Type("E_NTP_Poll_Time", "0");
    Type("E_MQTT_Server", "broker.local");
    List("CB_WiFi_Secure_Type")->setCurrentIndex(2);
    Click("CB_MQTT_Clean_Session");
    Click("Btn_OK");
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    // The screen is not shown as a modal dialog here, yet OK still sets the dialog result and
    // hides it.
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_FALSE(screen.isVisible());

    ParameterSet expected = ParameterSet::Defaults();
    expected.Set_Text(Par::NTP_Poll_Time, "0");
    expected.Set_Text(Par::MQTT_Server_URL, "broker.local");
    expected.Set_Index(Par::WiFi_Secure_Type, 2);
    expected.Set_Flag(Par::MQTT_Clean_Session, true);
    // Comparing with the defaults plus the four edits shows that nothing else changed on the way
    // to the file.
    EXPECT_EQ(Load_Parameters(path), expected);
}

TEST_F(ParGenScreen, FailedCheckShowsItsMessageAndKeepsEverything)
{
    Open();
    Type("E_MQTT_Server", "typed");
    // The server is valid; 256 in the second mask octet is the check that fails first.
    Type("E_Ethernet_SM2", "256");
    Click("Btn_OK");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    EXPECT_EQ(messages.shown[0].text, "Error Ethernet!! SubNet Mask 2 must be between 0 and 255");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(Edit("E_MQTT_Server")->text(), "typed");
    // File_Exists comes from the fixture's FileWriter include.
    EXPECT_FALSE(File_Exists(path));

    Type("E_Ethernet_SM2", "255");
    Click("Btn_OK");  // the poll time of a new project is still empty
    EXPECT_EQ(messages.Last(), "Error NTP!! Poll Time must be between 0 and 10000000 seconds");
    EXPECT_FALSE(File_Exists(path));
}

TEST_F(ParGenScreen, CancelWritesNothingAndTheNextShowingReadsTheFileAgain)
{
    ParameterSet stored = ParameterSet::Defaults();
    stored.Set_Text(Par::NTP_Poll_Time, "60");
    Save_Parameters(stored, path);
    const std::string before = Saved();
    Open();
    Type("E_NTP_Poll_Time", "120");
    Click("Btn_Cancel");
    // Cancel sets Rejected and leaves the stored 60 in the file.
    EXPECT_EQ(screen.result(), QDialog::Rejected);
    EXPECT_EQ(Saved(), before);
    Open();
    // Opening again reads the file, so the 120 typed before Cancel is gone.
    EXPECT_EQ(Edit("E_NTP_Poll_Time")->text(), "60");
    screen.close();  // the close box
    EXPECT_EQ(Saved(), before);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ParGenScreen, WriteFailureIsShownAndTheScreenStaysOpen)
{
    // The path points into a folder that is never created, so the write must fail and report that
    // path.
    path = project.File("gone/ParGen.xml");
    Open();
    Type("E_NTP_Poll_Time", "0");
    Click("Btn_OK");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.Last().find("gone/ParGen.xml"), std::string::npos) << messages.Last();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(Edit("E_NTP_Poll_Time")->text(), "0");
}

TEST_F(ParGenScreen, BrokenFileIsReportedTheScreenDoesNotOpenAndTheFileStays)
{
    // The bare & on the third line makes the XML unreadable, and the message gives that line
    // number.
    const std::string broken = "<Par_Gen>\n  <WiFi_Port>1</WiFi_Port>\n  <a>&</a></Par_Gen>";
    project.Write("ParGen.xml", broken);
    // Show_Modal returns Rejected at once when the file cannot be read, so no modal loop starts.
    EXPECT_EQ(screen.Show_Modal(path), QDialog::Rejected);  // returns without a modal loop
    EXPECT_FALSE(screen.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.Last().find(path), std::string::npos) << messages.Last();
    EXPECT_NE(messages.Last().find("line 3"), std::string::npos) << messages.Last();
    EXPECT_EQ(Saved(), broken);
}

TEST_F(ParGenScreen, ValuesTheScreenCannotShowSurviveAnUnchangedOK)
{
    // The file holds an out-of-range security index and values for hidden rows. It also has a
    // server URL with an encoded newline and trailing spaces, and a multi-line key with a
    // non-ASCII character.
    project.Write("ParGen.xml",
                  "<Par_Gen><Working_Mode>2</Working_Mode><WiFi_Secure_Type>9</WiFi_Secure_Type>"
                  "<WiFi_EN_WPS>1</WiFi_EN_WPS><MQTT_ASync_Send_Time>77</MQTT_ASync_Send_Time>"
                  "<MQTT_Will_Topic_Name>will/t</MQTT_Will_Topic_Name>"
                  "<MQTT_Server_URL>a&#10;b  </MQTT_Server_URL>"
                  "<TLS_Client_Auth_Key>k1\n\xC2\xA0k2\n</TLS_Client_Auth_Key>"
                  "<NTP_Poll_Time>0</NTP_Poll_Time></Par_Gen>");
    ParameterSet before = Load_Parameters(path);
    Open();
    // Index 9 is beyond the list, so the list shows no selection.
    EXPECT_EQ(List("CB_WiFi_Secure_Type")->currentIndex(), -1);
    Click("Btn_OK");
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    // An unchanged OK reloads equal to what was read before. The file no longer carries
    // Working_Mode and stores the security type as -1.
    EXPECT_EQ(Load_Parameters(path), before);
    EXPECT_EQ(Saved().find("Working_Mode"), std::string::npos);
    EXPECT_NE(Saved().find("<WiFi_Secure_Type>-1</WiFi_Secure_Type>"), std::string::npos);
}

TEST_F(ParGenScreen, MultiLineBoxesAreOneLineHighAndTakeEnter)
{
    Open();
    auto* box = Find<QPlainTextEdit>("E_MQTT_Password");
    EXPECT_EQ(box->height(), 23);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    box->setFocus();
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "cd");
    // Read_Fields reads the screen's fields without saving them, so Return put a newline into the
    // password.
    EXPECT_EQ(screen.Read_Fields().Get_Text(Par::MQTT_Password), "ab\ncd");
    EXPECT_TRUE(screen.isVisible());  // Enter did not confirm the screen
}

TEST_F(ParGenScreen, WidthSnapsBackHeightStays)
{
    Open();
    screen.resize(600, 800);
    // The width is held at 460 while the height follows the resize.
    EXPECT_EQ(screen.width(), 460);
    EXPECT_EQ(screen.height(), 800);
}

TEST_F(ParGenScreen, SetLangAppliesTheCatalogueAndSelectsTheFirstCatalogueItems)
{
    Open();
    List("CB_WiFi_Channel")->setCurrentIndex(5);
    // Catalogue ids that the test expects to reach WiFi type item 1, the fourth DNS tooltip, the
    // DMX caption after its "1. " prefix, and the OK text.
    Texts().Set(482, "Client");
    Texts().Set(507, "Quarto byte DNS");
    Texts().Set(1980, "Linea DMX");
    Texts().Set(402, "Conferma");
    screen.Set_Lang();
    EXPECT_EQ(List("CB_WiFi_Type")->itemText(1), "Client");
    // Set_Lang reselects the first catalogue item, so channel index 5 goes back to 0.
    EXPECT_EQ(List("CB_WiFi_Channel")->currentIndex(), 0);
    EXPECT_EQ(Edit("E_WiFi_DNS4")->toolTip(), "Quarto byte DNS");
    EXPECT_EQ(Panel("CP_DMX")->Caption(), "1. Linea DMX");
    EXPECT_EQ(Find<QPushButton>("Btn_OK")->text(), "Conferma");
    Texts().Fill_Default_Texts();
}

TEST_F(ParGenScreen, WheelScrollsTheGroupOnlyOverTheGroup)
{
    // Resizing before Open makes the panel group taller than its view, so it can scroll.
    screen.resize(460, 400);
    Open();
    auto* group = Find<QScrollArea>("CPG");
    QScrollBar* bar = group->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    auto wheel = [&](QWidget* target, int delta) {
        QPoint local = target->rect().center();
        QWheelEvent e(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    };
    QComboBox* list = List("CB_DMX_DMX");
    wheel(list, -120);
    const int lines = QApplication::wheelScrollLines();
    // One notch down over a list inside the group scrolls the group by the system's wheel lines
    // times the bar's step.
    EXPECT_EQ(bar->value(), lines * bar->singleStep());
    // Index 1 is the list's starting item, so the wheel left it unchanged.
    EXPECT_EQ(list->currentIndex(), 1);  // the list under the pointer did not change
    wheel(Find("P_Title"), -120);
    wheel(Find("Btn_OK"), -120);
    // The title and the OK button lie outside the group, so wheeling over them leaves the bar
    // where it was.
    EXPECT_EQ(bar->value(), lines * bar->singleStep());
    wheel(Find("L_MQTT_Server"), 120);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ParGenScreen, AFailedCheckTakesTheUserToTheField)
{
    Open();
    Type("E_NTP_Poll_Time", "0");
    Type("E_WiFi_Port", "10000");
    // The WiFi panel is collapsed first, so the check itself must expand it before focusing the
    // port field.
    Panel("CP_WiFi")->Set_Collapsed(true);
    QApplication::setActiveWindow(&screen);
    Click("Btn_OK");
    EXPECT_EQ(messages.Last(), Text(608));
    EXPECT_FALSE(Panel("CP_WiFi")->Is_Collapsed());
    EXPECT_EQ(QApplication::focusWidget(), Find("E_WiFi_Port"));

    // A field the layout hides keeps the message alone: an access point checks its DHCP range
    // even while the rows are hidden with the DHCP server off.
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::NTP_Poll_Time, "0");
    // DHCP off hides the DHCP rows, but an access point still checks them, so 999 fails with
    // message 609.
    set.Set_Flag(Par::WiFi_EN_DHCP, false);
    set.Set_Text(Par::WiFi_DHCP_First_IP1, "999");
    Save_Parameters(set, path);
    Open();
    // Focus is put elsewhere first, so the last check shows the hidden field was not given focus.
    Find("E_NTP_Poll_Time")->setFocus();
    Click("Btn_OK");
    EXPECT_EQ(messages.Last(), Text(609));
    EXPECT_FALSE(Shown("E_WiFi_DHCP_First_IP1"));
    EXPECT_NE(QApplication::focusWidget(), Find("E_WiFi_DHCP_First_IP1"));
}

// Values the device would receive changed are named before saving; No goes back to the first.
TEST_F(ParGenScreen, OkAsksAboutValuesTheDeviceReceivesChanged)
{
    Open();
    Type("E_NTP_Poll_Time", "0");
    // Server port "8883x" and keep alive 99999 pass the checks but reach the device changed. Each
    // line names the field, the typed text and the value received: 1883 for the port, and 99999
    // less 65536, which gives 34463.
    Type("E_MQTT_Server_Port", "8883x");
    Type("E_MQTT_Keep_Alive", "99999");
    Panel("CP_MQTT")->Set_Collapsed(true);
    QApplication::setActiveWindow(&screen);
    Click("Btn_OK");
    ASSERT_EQ(messages.shown.size(), 1u);
    // The first answer is No: nothing is written, the MQTT panel is expanded, and the first named
    // field gets the focus.
    EXPECT_EQ(messages.shown[0].kind, "confirm");
    EXPECT_EQ(messages.Last(), Text(4912) + "\n" + Filled_Text(4913, {Text(431), "8883x", "1883"}) +
                                   "\n" + Filled_Text(4914, {Text(435), "99999", "34463"}) +
                                   "\n\n" + Text(4915));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(Panel("CP_MQTT")->Is_Collapsed());
    EXPECT_EQ(QApplication::focusWidget(), Find("E_MQTT_Server_Port"));
    EXPECT_TRUE(screen.isVisible());

    // The next confirm is answered Yes, so OK accepts and saves the port as typed.
    messages.answers = {true};
    Click("Btn_OK");
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(Load_Parameters(path).Get_Text(Par::MQTT_Server_Port), "8883x");
}
