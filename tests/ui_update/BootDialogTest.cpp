/*
 * These tests check the Ethernet update dialog against a scripted device, a clock that never
 * waits, and temporary folders for the programs, the workspace and the project. The fixture points
 * the shared Workspace() at those folders and gives the dialog factories for the echo client and
 * the clock. Each Update therefore runs the address check against `replies` and logs every
 * exchange in `sent`. When the check passes, the dialog writes an update job and starts
 * Ethernet_Update from the programs folder. The tests read the files a shell script leaves behind
 * to learn how it was started and which job it found.
 */
#include "common/AppSettings.h"
#include "common/FileWriter.h"
#include "common/ProjectWorkspace.h"
#include "common/QtModal.h"
#include "update/TFBoot.h"

#include "MessageRecorder.h"
#include "TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A device as scripted: each exchange answers with the bytes of its entry (0: silent); past the
// script's end the last entry repeats. An address starting with "bad" cannot be used.
struct Scripted_Client : Echo_Client {
    std::vector<int> replies;
    // The log belongs to the fixture, so the exchanges stay readable after the update. Because the
    // reply index comes from this shared log, a second client in one test continues the script
    // where the first stopped unless `sent` is cleared.
    std::vector<std::string>* sent;
    Scripted_Client(std::vector<int> r, std::vector<std::string>* log) : replies(std::move(r)), sent(log) {}
    void Set_Host(const std::string& host) override
    {
        // Throwing from Set_Host is how an unusable address reaches the dialog, which the
        // failed-check test expects to report as an error.
        if (host.rfind("bad", 0) == 0) throw Echo_Error("no such host");
    }
    int Ping(const std::string& data) override
    {
        sent->push_back(data);
        // The index is the exchange's place in `sent`, capped at the last entry: with {64, 0} the
        // first exchange gets 64 and every later one gets 0.
        const size_t i = std::min(sent->size() - 1, replies.size() - 1);
        return replies[i];
    }
};

// Time passes 100 ms at each look, so a silent device is given up quickly.
struct Fast_Clock : Ping_Clock {
    int64_t now = 0;
    // Each call moves time on by 100 ms and returns it, so the first look reads 100 and the tenth
    // reads 1000.
    int64_t Now_Ms() override { return now += 100; }
    // Pausing returns at once; only the looks make time pass.
    void Pause_Ms(int) override {}
};

struct BootDialog : testing::Test {
    TempDir app;   // the programs
    TempDir work;  // the workspace, apart from the programs as in an installed copy
    TempDir project;
    MessageRecorder messages;
    AppSettings settings;
    TFBoot dialog;
    std::vector<std::string> sent;
    // By default every exchange is answered with 64.
    std::vector<int> replies = {64};

    BootDialog()
    {
        // Workspace() is shared state; each test repoints it at its own folders, with the master
        // folder placed inside the workspace.
        ProjectWorkspace& ws = Workspace();
        ws.Exe_Dir = app.path;
        ws.Work_Dir = work.path;
        ws.Master_Dir = work.File("MASTER");
        ws.Active_Project_Dir = project.path;
        dialog.Attach(&settings);
        // The factory reads `replies` when the client is made, so a test can change it at any
        // point before pressing the update button.
        dialog.Make_Echo_Client = [this] { return std::make_unique<Scripted_Client>(replies, &sent); };
        dialog.Make_Clock = [] { return std::make_unique<Fast_Clock>(); };
    }
    void Open()
    {
        dialog.FormShow();
        dialog.show();
        // Making the dialog the active window lets key clicks follow the focus the dialog sets.
        QApplication::setActiveWindow(&dialog);
    }
    template <class W = QWidget>
    W* Find(const char* name)
    {
        W* w = dialog.findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // The edits are named E_IP1 to E_IP4, numbered from 1.
    QString Edit(int k) { return Find<QLineEdit>(("E_IP" + std::to_string(k)).c_str())->text(); }
    void Set_Address(const char* a, const char* b, const char* c, const char* d)
    {
        const char* parts[] = {a, b, c, d};
        for (int k = 0; k < 4; ++k)
            Find<QLineEdit>(("E_IP" + std::to_string(k + 1)).c_str())->setText(parts[k]);
    }
    // A stand-in updater that records how it was started and the job it found.
    void Install_Updater()
    {
        // It takes the job from its working folder, as the maker's updater is told to.
        app.Write("Ethernet_Update", "#!/bin/sh\necho \"$#\" > '" + app.File("args") +
                                         "'\ncp Ethernet_Update.xml '" + app.File("job-seen") + "'\n");
        // Without the execute bits the dialog could not start the script.
        chmod(app.File("Ethernet_Update").c_str(), 0755);
    }
    void Update() { QTest::mouseClick(Find<QPushButton>("Btn_Update"), Qt::LeftButton); }
};

}  // namespace

TEST_F(BootDialog, FrameTextsAndFirstValues)
{
    Open();
    // The height adds the 69-pixel title, two 62-pixel panels and the 40-pixel button panel, 233
    // pixels in all.
    EXPECT_EQ(dialog.size(), QSize(449, 69 + 62 + 62 + 40));
    EXPECT_EQ(dialog.windowTitle(), "Update Device by Ethernet (UDP)");
    EXPECT_EQ(Find<QLabel>("L_SW_Desc")->text(), "Update Device Using the Ethernet Port");
    EXPECT_EQ(Find<QLabel>("L_SW_Code")->text(), "CFG5210");
    EXPECT_EQ(Find<QLabel>("L_IP_Address")->text(), "Insert the IP Address of Device");
    auto* options = Find<QComboBox>("CB_Update_Options");
    ASSERT_EQ(options->count(), 3);
    EXPECT_EQ(options->itemText(2), "Configuration");
    EXPECT_EQ(options->currentIndex(), 0);
    EXPECT_EQ(options->toolTip(), "Select the operation to do in update");
    EXPECT_TRUE(Find<QCheckBox>("CB_Update_Option_Read_Back")->isChecked());
    EXPECT_EQ(Find<QPushButton>("Btn_Update")->text(), "Execute Update Firmware");
    EXPECT_EQ(Find<QPushButton>("Btn_Cancel")->toolTip(), "Exit without to do the Update");
    EXPECT_EQ(Find<QLineEdit>("E_IP3")->toolTip(), "Insert third byte of IP Address");
    // The default settings' address fills the edits; the focus waits in the first.
    EXPECT_EQ(dialog.Device_Address(), "192.168.2.205");
    EXPECT_EQ(QApplication::focusWidget(), Find("E_IP1"));
    // Tab goes down the panels: address, options, then Cancel and the update button.
    std::vector<std::string> order;
    // The name is read before each Tab, so the eight entries are the starting focus and the seven
    // stops after it.
    for (int i = 0; i < 8; ++i) {
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"E_IP1", "E_IP2", "E_IP3", "E_IP4", "CB_Update_Options",
                                               "CB_Update_Option_Read_Back", "Btn_Cancel", "Btn_Update"}));
}

TEST_F(BootDialog, DotsMoveOnAndAreNeverTyped)
{
    // An empty remembered address is not put into the edits.
    settings.Last_IP_Address = "";
    Open();
    QLineEdit* first = Find<QLineEdit>("E_IP1");
    first->selectAll();
    // Each key goes to whichever edit holds the focus, so after a dot moves it on, the next digits
    // follow; the trailing dot in the fourth edit adds nothing.
    for (QChar c : QString("192.168.1.10.")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    EXPECT_EQ(dialog.Device_Address(), "192.168.1.10");
}

TEST_F(BootDialog, RememberedAddressFillsTheEditsOnlyWhenItIsOne)
{
    // The leading space is dropped and the address is accepted.
    settings.Last_IP_Address = " 10.0.0.7";
    Open();
    EXPECT_EQ(dialog.Device_Address(), "10.0.0.7");
    // An address with three parts, one with a part of 300, and an empty text are all refused, so
    // the edits keep the 1.2.3.x set just before. Device_Address joins the edits as they stand, x
    // included.
    for (const char* refused : {"10.0.0", "10.0.0.300", ""}) {
        settings.Last_IP_Address = refused;
        Set_Address("1", "2", "3", "x");
        dialog.FormShow();
        EXPECT_EQ(dialog.Device_Address(), "1.2.3.x") << refused;
    }
}

TEST_F(BootDialog, AnAnsweringDeviceGetsTheJobAndTheUpdater)
{
    Install_Updater();
    Open();
    Set_Address("127", "0", "0", "1");
    Find<QComboBox>("CB_Update_Options")->setCurrentIndex(2);
    Find<QCheckBox>("CB_Update_Option_Read_Back")->setChecked(false);
    Update();
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    // With the default reply of 64, the check sends two exchanges to the typed address and then
    // stops.
    EXPECT_EQ(sent, (std::vector<std::string>{"127.0.0.1", "127.0.0.1"}));  // two answers suffice
    EXPECT_EQ(settings.Last_IP_Address, "127.0.0.1");
    // The script writes its argument count, so 0 means the updater was started with no arguments.
    EXPECT_EQ(app.Read("args"), "0\n");  // no arguments
    const std::string job = app.Read("job-seen");  // complete before the updater started
    EXPECT_FALSE(File_Exists(app.File("Ethernet_Update.xml")));  // nothing beside the programs
    EXPECT_NE(job.find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"), std::string::npos);
    EXPECT_NE(job.find("<Ope_FileName>" + project.File("bin/bank2.bin") + "</Ope_FileName>"), std::string::npos);
    // Option 2, Configuration, puts the project's bin/bank2.bin into the job and leaves
    // Sim5210.sim out.
    EXPECT_EQ(job.find("Sim5210.sim"), std::string::npos);  // configuration only
    EXPECT_NE(job.find("<Ope_Read_Back>0</Ope_Read_Back>"), std::string::npos);
    EXPECT_TRUE(dialog.isVisible());  // the dialog stays open

    // The choices come back at the next opening, the option only for this run.
    Find<QComboBox>("CB_Update_Options")->setCurrentIndex(0);
    // FormShow restores the option and read-back choices of the last update, not the index set
    // just before.
    dialog.FormShow();
    EXPECT_EQ(Find<QComboBox>("CB_Update_Options")->currentIndex(), 2);
    EXPECT_FALSE(Find<QCheckBox>("CB_Update_Option_Read_Back")->isChecked());
}

TEST_F(BootDialog, FailedChecksSayWhyAndWriteNothing)
{
    Install_Updater();
    struct Case {
        const char* what;
        const char* first_part;
        std::vector<int> replies;
        const char* kind;
        const char* text;
        size_t at_least;  // exchanges sent
    };
    // A silent device is given up only after at least ten exchanges, while an address refused by
    // Set_Host ends the check with an error.
    const Case cases[] = {
        {"silent device", "127", {0}, "warning", "Device Not Found!", 10},
        {"answered, then silent", "127", {64, 0}, "warning", "Device Not Found!", 10},
        {"unusable address", "bad", {64}, "error", "Error!!! Check the Ip Address", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        sent.clear();
        replies = c.replies;
        // Each case starts from a remembered address that a failed check must leave unchanged.
        settings.Last_IP_Address = "10.0.0.7";
        Open();
        Set_Address(c.first_part, "0", "0", "1");
        Update();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, c.kind);
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_GE(sent.size(), c.at_least);
        EXPECT_EQ(settings.Last_IP_Address, "10.0.0.7");
        EXPECT_FALSE(File_Exists(work.File("Ethernet_Update.xml")));
        EXPECT_FALSE(File_Exists(app.File("args")));
    }
}

// Closing the dialog while the check runs cancels the update.
TEST_F(BootDialog, ClosingDuringTheCheckWritesNothing)
{
    Install_Updater();
    // Rejecting the dialog at the first pause closes it in the middle of the check.
    struct Closing_Clock : Fast_Clock {
        TFBoot* dialog;
        void Pause_Ms(int) override { dialog->reject(); }
    };
    dialog.Make_Clock = [this] {
        auto clock = std::make_unique<Closing_Clock>();
        clock->dialog = &dialog;
        return clock;
    };
    Open();
    Update();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(File_Exists(work.File("Ethernet_Update.xml")));
    // The remembered address is still the default settings' value, so the cancelled check stored
    // nothing.
    EXPECT_EQ(settings.Last_IP_Address, "192.168.2.205");
}

TEST_F(BootDialog, AMissingUpdaterIsNamedAndAnUnwritableFolderStartsNothing)
{
    Open();
    // No updater is installed yet, so the job is written, starting the program fails, and the
    // message gives the path where it was expected.
    Update();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.Last(), "The updater could not be started. The update job was written; the "
                               "updater was expected at: " + app.File("Ethernet_Update"));
    EXPECT_TRUE(File_Exists(work.File("Ethernet_Update.xml")));

    Install_Updater();
    // A workspace folder that does not exist makes writing the job fail, so the error names the
    // job file and the updater is never started.
    Workspace().Work_Dir = work.File("no/such/folder");
    messages.shown.clear();
    Update();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    EXPECT_NE(messages.Last().find("Ethernet_Update.xml"), std::string::npos) << messages.Last();
    EXPECT_FALSE(File_Exists(app.File("args")));
}
