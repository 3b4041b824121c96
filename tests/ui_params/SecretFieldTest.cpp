// Passwords on the parameter screen are masked until their eye button is pressed.
#include "common/QtShowToggle.h"
#include "params/QtMultiLineBox.h"
#include "texts/TextCatalogue.h"

#include "ParGenScreenFixture.h"

#include <QClipboard>

#include <tuple>

namespace {

const QString Bullets(int n) { return QString(n, QChar(0x2022)); }

}  // namespace

TEST_F(ParGenScreen, PasswordsAreMaskedUntilShown)
{
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::NTP_Poll_Time, "0");
    set.Set_Text(Par::MQTT_Password, "s3cret\nline");
    set.Set_Index(Par::WiFi_Secure_Type, 2);
    set.Set_Text(Par::WiFi_PWD, "wifi-pass");
    set.Set_Flag(Par::TLS_Enable, true);
    set.Set_Flag(Par::TLS_En_Client_Auth, true);
    set.Set_Text(Par::TLS_Client_Auth_Key_Password, "key-pass");
    Save_Parameters(set, path);
    Open();

    auto* mqtt = Find<QtMultiLineBox>("E_MQTT_Password");
    EXPECT_EQ(mqtt->toPlainText(), Bullets(11));
    for (const char* name : {"E_WiFi_Password", "E_TLS_Client_Cert_Key_Pass"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Edit(name)->echoMode(), QLineEdit::Password);
    }

    // Space on the focused eye shows the text; pressed again, it hides it.
    QWidget* eye = Find("Btn_Show_MQTT_Password");
    eye->setFocus(Qt::TabFocusReason);
    QTest::keyClick(eye, Qt::Key_Space);
    EXPECT_EQ(mqtt->toPlainText(), "s3cret\nline");
    QTest::keyClick(eye, Qt::Key_Space);
    EXPECT_EQ(mqtt->toPlainText(), Bullets(11));
    Click("Btn_Show_WiFi_Password");
    EXPECT_EQ(Edit("E_WiFi_Password")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(Find<QtShowToggle>("Btn_Show_WiFi_Password")->toolTip(), QString::fromStdString(Text(4917)));

    // Masked or not, the file gets the values unchanged.
    Click("Btn_OK");
    EXPECT_EQ(Load_Parameters(path), set);
}

// What is typed, deleted and pasted into the masked box lands in the value, never the bullets.
TEST_F(ParGenScreen, EditingAMaskedPasswordChangesTheValue)
{
    Open();
    auto* mqtt = Find<QtMultiLineBox>("E_MQTT_Password");
    mqtt->setFocus();
    QTest::keyClicks(mqtt, "abc");
    QTest::keyClick(mqtt, Qt::Key_Backspace);
    QTest::keyClick(mqtt, Qt::Key_Return);
    QTest::keyClicks(mqtt, "xy");
    QTest::keyClick(mqtt, Qt::Key_Home);
    QTest::keyClick(mqtt, Qt::Key_Right);
    QTest::keyClicks(mqtt, "Z");
    // The line break is masked too, so Home goes to the start of the whole value.
    EXPECT_EQ(mqtt->Value(), "aZb\nxy");
    EXPECT_EQ(mqtt->toPlainText(), Bullets(6));

    QGuiApplication::clipboard()->setText("pa\nste");
    mqtt->selectAll();
    mqtt->paste();
    EXPECT_EQ(mqtt->Value(), "pa\nste");
    EXPECT_EQ(mqtt->toPlainText(), Bullets(6));

    // Nothing of a masked value can be copied out.
    mqtt->selectAll();
    mqtt->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");

    mqtt->selectAll();
    QTest::keyClick(mqtt, Qt::Key_Delete);
    EXPECT_EQ(mqtt->Value(), "");
}

// Tab reaches each eye right after its field, and goes on from there.
TEST_F(ParGenScreen, EachEyeFollowsItsFieldInTheTabOrder)
{
    Open();
    List("CB_WiFi_Secure_Type")->setCurrentIndex(2);
    // The MQTT panel ends with its password; the next stop is the Ethernet panel's header.
    for (auto [field, eye, next] :
         {std::tuple{"E_MQTT_Password", "Btn_Show_MQTT_Password", Panel("CP_Ethernet")->Header()},
          std::tuple{"E_WiFi_Password", "Btn_Show_WiFi_Password", Find("CB_WiFi_En_DHCP")}}) {
        SCOPED_TRACE(field);
        Find(field)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Find(eye));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}
