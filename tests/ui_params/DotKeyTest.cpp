/*
 * Checks the dot key in the screen's four-part address rows. In an octet field, a dot moves the
 * focus to the next octet instead of being typed, and from the fourth octet it moves to the first
 * octet of the next address in its chain. At the end of a chain the dot is dropped, and in
 * ordinary text fields it is typed as usual.
 */
#include "ParGenScreenFixture.h"

TEST_F(ParGenScreen, DotMovesAlongTheOctetsWithoutBeingTyped)
{
    Open();
    QLineEdit* first = Edit("E_Ethernet_IP1");
    first->clear();
    first->setFocus();
    // Type_Keys sends each key to whichever field has the focus at that moment, so the dots
    // themselves carry the digits from one octet to the next.
    Type_Keys("192.168.0.1");
    EXPECT_EQ(first->text(), "192");
    EXPECT_EQ(Edit("E_Ethernet_IP2")->text(), "168");
    EXPECT_EQ(Edit("E_Ethernet_IP3")->text(), "0");
    EXPECT_EQ(Edit("E_Ethernet_IP4")->text(), "1");
    Type_Keys(".");
    QLineEdit* mask = Edit("E_Ethernet_SM1");
    EXPECT_EQ(QApplication::focusWidget(), mask);
    // Landing on the next field selects its whole text, so the first digit typed replaces the 255.
    EXPECT_EQ(mask->selectedText(), "255");  // the next digits replace it
    QTest::keyClicks(mask, "1");
    EXPECT_EQ(mask->text(), "1");
}

TEST_F(ParGenScreen, DotAtTheEndOfAChainIsDropped)
{
    Open();
    // Turns the WiFi DHCP server on so the DHCP rows named below are shown.
    Click("CB_WiFi_En_DHCP");
    for (const char* last : {"E_Ethernet_DNS4", "E_WiFi_DNS4", "E_WiFi_DHCP_SM4"}) {
        QLineEdit* e = Edit(last);
        e->setFocus();
        // The cursor is put at the end so a dot there would be appended if it were not dropped.
        e->setCursorPosition(e->text().size());
        QTest::keyClick(e, '.');
        EXPECT_EQ(QApplication::focusWidget(), e) << last;
        EXPECT_EQ(e->text().count('.'), 0) << last;
    }
    // The chains join the rows in order: gateway to DNS, DHCP address to DHCP mask.
    Edit("E_WiFi_GAT4")->setFocus();
    QTest::keyClick(Edit("E_WiFi_GAT4"), '.');
    EXPECT_EQ(QApplication::focusWidget(), Edit("E_WiFi_DNS1"));
    Edit("E_WiFi_DHCP_First_IP4")->setFocus();
    QTest::keyClick(Edit("E_WiFi_DHCP_First_IP4"), '.');
    EXPECT_EQ(QApplication::focusWidget(), Edit("E_WiFi_DHCP_SM1"));
}

TEST_F(ParGenScreen, DotIsTypedNormallyOutsideTheOctets)
{
    Open();
    Type("E_MQTT_Server", "a.b");
    EXPECT_EQ(Edit("E_MQTT_Server")->text(), "a.b");
}
