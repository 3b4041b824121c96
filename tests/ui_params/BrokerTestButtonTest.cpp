// The Test Connection button of the MQTT panel, against a real Mosquitto broker: it tests the
// values on the screen without saving them and answers through the message interface.
#include "ParGenScreenFixture.h"

#include "MosquittoBroker.h"

#include <QProgressDialog>
#include <QTimer>

#include <chrono>
#include <filesystem>

namespace {

// The exact text the message interface shows when the broker accepts the connection.
const std::string Accepted =
    "Stage reached: MQTT connection accepted\nThe broker accepted the connection.";

struct BrokerTestButton : ParGenScreen {
    // Types the loopback address, the given port and a client id into the screen's own fields. The
    // user name and password come from whatever the screen loaded.
    void Point_At(int port)
    {
        Type("E_MQTT_Server", "127.0.0.1");
        Type("E_MQTT_Server_Port", QString::number(port));
        Type("E_MQTT_Client_ID", "converter-1");
    }
    bool Saved_File_Exists() { return std::filesystem::exists(path); }
};

// Needs no broker. With the server field empty the button reports one error and goes no further.
// The geometry checks put the button's right edge at the end of the field column and its centre
// level with the clean-session box.
TEST_F(BrokerTestButton, StandsBesideCleanSessionAndNamesAMissingServer)
{
    Open();
    QPushButton* button = Find<QPushButton>("Btn_Test_Connection");
    QWidget* clean_session = Find("CB_MQTT_Clean_Session");
    ASSERT_TRUE(button && clean_session);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(Panel("CP_MQTT")->isAncestorOf(button));
    EXPECT_EQ(button->text(), "Test Connection");
    EXPECT_EQ(button->geometry().right() + 1, Row_Geometry::Field_X + Row_Geometry::Field_Width);
    EXPECT_EQ(button->geometry().center().y(), clean_session->geometry().center().y());

    Click("Btn_Test_Connection");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    EXPECT_EQ(messages.shown[0].text, "The Server URL is empty.");
}

// The answer arrives as one information message. The screen stays open and no ParGen.xml is
// written, so the test used only what was typed.
TEST_F(BrokerTestButton, TestsTheValuesOnTheScreenWithoutSavingThem)
{
    Mosquitto broker("allow_anonymous true");
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    Open();
    Point_At(broker.Port());
    Click("Btn_Test_Connection");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "information");
    EXPECT_EQ(messages.shown[0].text, Accepted);
    EXPECT_FALSE(Saved_File_Exists());
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(BrokerTestButton, RefusalShowsTheStageAndTheCause)
{
    // The broker accepts only this user and password; the saved parameters carry the right user
    // with a wrong password, which the screen loads when it opens.
    Password_File passwords("rigger", "s3cret");
    Mosquitto broker("allow_anonymous false\npassword_file " + passwords.path);
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::MQTT_Username, "rigger");
    set.Set_Text(Par::MQTT_Password, "wrong");
    Save_Parameters(set, path);
    const std::string saved = Saved();
    Open();
    Point_At(broker.Port());
    Click("Btn_Test_Connection");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    EXPECT_EQ(messages.shown[0].text,
              "Stage reached: TCP connection made\nThe broker refused the connection: not "
              "authorised (check the user name, the password and the broker's access rules).");
    // The file holding the wrong password is unchanged after the test.
    EXPECT_EQ(Saved(), saved);
}

TEST_F(BrokerTestButton, CancelEndsTheTestWithoutAMessage)
{
    Silent_Server silent;
    Open();
    Point_At(silent.port);
    bool dialog_seen = false;
    // The timer fires 300 ms into the click, while the test is still running. It records whether
    // the progress dialog is visible and presses its button.
    QTimer::singleShot(300, [&] {
        auto* progress = screen.findChild<QProgressDialog*>("Dlg_Test_Connection");
        dialog_seen = progress && progress->isVisible();
        if (auto* cancel = progress ? progress->findChild<QPushButton*>() : nullptr)
            QTest::mouseClick(cancel, Qt::LeftButton);
    });
    const auto start = std::chrono::steady_clock::now();
    Click("Btn_Test_Connection");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(dialog_seen);
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    // Cancelling ends the test within 3 seconds and shows no message.
    EXPECT_LT(took, std::chrono::seconds(3));
}

}  // namespace
