/*
 * Runs the main window in a temporary application folder through App_Folder. It checks what a
 * first start creates, how a remembered project becomes active, where each control stands, how a
 * language change reaches every screen and what the update-check timer does. Active_Project starts
 * each test with a project folder named in the settings, so the editor steps open their dialogs.
 * modal.Drive plays the user inside each dialog, and the runner cancels any dialog left open.
 * Settings reach the file when the window closes, and also when the options dialog is confirmed.
 */
#include "AppFixture.h"

#include "app/TFNew_Project.h"
#include "app/TFOpenConf.h"
#include "common/ProductIdentity.h"
#include "common/ProjectWorkspace.h"
#include "dmx/TFDMXDefVal.h"
#include "params/TFParGen.h"
#include "texts/TextCatalogue.h"
#include "topics/TFMQTT_Set_Topic.h"
#include "topics/TFTopicTemplate.h"
#include "update/EchoClient.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QUrl>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// Receives the addresses the screens ask the desktop to open.
class Url_Catcher : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> opened;
public slots:
    // The slot is named by a string in setUrlHandler below, so its name must stay Open. Each call
    // records the whole address.
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

namespace {

// The buttons of steps 2 to 5, each of which needs an active project.
const char* const Editor_Steps[] = {"Btn_Prm_Gen", "Btn_MQTT_Set_Topic", "Btn_DMX_Default",
                                    "Btn_CreateBin"};

TEST_F(App_Folder, FirstStartMakesTheWorkspaceAndRefusesTheEditorSteps)
{
    Start();
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE"})
        EXPECT_TRUE(fs::is_directory(dir.File(folder))) << folder;
    EXPECT_FALSE(Workspace().Project_Active());
    EXPECT_EQ(Main().Settings().Language_Name, "English");
    EXPECT_FALSE(Main().Timer_Update.isActive());
    EXPECT_EQ(Box(), No_Project_Box);

    // With no project active, each step button shows the same single error and opens no dialog.
    for (const char* step : Editor_Steps) {
        messages.shown.clear();
        Click(step);
        ASSERT_EQ(messages.shown.size(), 1u) << step;
        EXPECT_EQ(messages.shown[0].kind, "error");
        EXPECT_EQ(messages.shown[0].text, "Error! Project not Valid");
    }
    EXPECT_TRUE(modal.shown.empty());
    // Nothing writes the settings file before the window closes.
    EXPECT_FALSE(fs::exists(dir.File("Quorvex.xml")));

    // Closing writes the settings with their defaults, with every switch stored as 0.
    Click("Btn_Close");
    EXPECT_FALSE(Main().isVisible());
    EXPECT_EQ(Stored("lastproj", "projectname"), "");
    EXPECT_EQ(Stored("lastipadd", "ipaddress"), "192.168.2.205");
    EXPECT_EQ(Stored("lastlang", "language"), "English");
    for (const char* sw : {"enable_internet", "enable_update", "enable_jump_field_tables",
                           "Double_Click_Auto_Size"})
        EXPECT_EQ(Stored("lastinternet", sw), "0") << sw;
}

TEST_F(App_Folder, RememberedProjectWithoutFolderStaysRememberedButInactive)
{
    Write_Settings("Gone");
    Start();
    EXPECT_FALSE(Workspace().Project_Active());
    // The name read from the settings is kept even though its folder is missing, and the project
    // stays inactive.
    EXPECT_EQ(Workspace().Active_Project_Name, "Gone");
    EXPECT_EQ(Box(), No_Project_Box);
    // A language change redraws the box without making the project active.
    Main().Change_Language();
    EXPECT_EQ(Box(), No_Project_Box);
    Click("Btn_Prm_Gen");
    EXPECT_EQ(messages.Last(), "Error! Project not Valid");

    Main().close();  // the window's close box
    // The remembered name and address are written back unchanged.
    EXPECT_EQ(Stored("lastproj", "projectname"), "Gone");
    EXPECT_EQ(Stored("lastipadd", "ipaddress"), "10.0.0.7");
}

TEST_F(App_Folder, RememberedProjectWithFolderIsActive)
{
    Write_Settings("Hall");
    fs::create_directories(dir.File("PROJECTS/Hall"));
    Start();
    // A folder under PROJECTS with the remembered name makes that project active, and File
    // resolves names inside that folder.
    EXPECT_EQ(Workspace().Active_Project_Dir, dir.File("PROJECTS/Hall"));
    EXPECT_EQ(Workspace().File("ParGen.xml"), dir.File("PROJECTS/Hall/ParGen.xml"));
    EXPECT_EQ(Box(), Project_Box + "Hall");
}

TEST_F(App_Folder, ALongProjectNameEndsInAnEllipsisWithTheWholeNameAsHint)
{
    const std::string name(120, 'W');
    fs::create_directories(dir.File("PROJECTS/" + name));
    Write_Settings(name);
    Start();
    QLabel* line = Find<QLabel>("L_Name_Conf_L2");
    const QFrame* box = Find<QFrame>("Shape2");
    // The line is cut so that it ends inside the frame Shape2 and finishes in an ellipsis, with
    // the full name as its tooltip.
    EXPECT_LE(line->geometry().right(), box->geometry().right());
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(line->toolTip().toStdString(), name);
    // A new start with a short name shows the name whole and sets no tooltip.
    screens.reset();
    fs::create_directories(dir.File("PROJECTS/Hall"));
    Write_Settings("Hall");
    Start();
    EXPECT_EQ(Label("L_Name_Conf_L2"), "Hall");
    EXPECT_TRUE(Find<QLabel>("L_Name_Conf_L2")->toolTip().isEmpty());
}

TEST_F(App_Folder, TimerRunsOnlyWithBothConnectionSwitchesOn)
{
    struct Case {
        const char *internet, *update;
        bool active;
    } cases[] = {{"1", "1", true}, {"1", "0", false}, {"0", "1", false}, {"true", "1", false}};
    for (const Case& c : cases) {
        Write_Settings("", c.internet, c.update);
        Start();
        EXPECT_EQ(Main().Timer_Update.isActive(), c.active) << c.internet << c.update;
        EXPECT_EQ(Main().Timer_Update.interval(), 60000);
        // The screens are dropped so that the next case starts again from its own settings file.
        screens.reset();
    }
}

TEST_F(App_Folder, FailedSaveIsReported)
{
    Start();
    fs::create_directory(dir.File("Quorvex.xml"));  // nothing can replace a folder
    // Closing fails to save and reports one error naming the file, yet it still hides the window.
    Main().close();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    EXPECT_NE(messages.shown[0].text.find("Quorvex.xml"), std::string::npos);
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(App_Folder, WindowAndControlsStandWhereTheyBelong)
{
    Start();
    EXPECT_EQ(Main().windowTitle().toStdString(), "Velmora - Configurator CFG5210 - DMX / MQTT ");
    EXPECT_EQ(Main().size(), QSize(694, 440));
    // Equal minimum and maximum sizes, together with the missing minimise and maximise buttons,
    // keep the window at one size.
    EXPECT_EQ(Main().minimumSize(), Main().maximumSize());
    EXPECT_FALSE(Main().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Main().palette().color(QPalette::Window), QColor(248, 247, 237));
    EXPECT_EQ(Main().font().pixelSize(), 11);

    struct Place {
        const char* name;
        int left, top, width, height;  // 0: sized by its text
        bool visible;
    } places[] = {
        {"L_SW_Code", 16, 8, 0, 0, true},           {"L_SW_Desc", 16, 42, 0, 0, true},
        {"LL_Update", 208, 19, 0, 0, false},        {"Btn_Info", 516, 8, 50, 50, true},
        {"Btn_Opz", 574, 8, 50, 50, true},          {"Btn_Close", 632, 8, 50, 50, true},
        {"Shape2", 80, 70, 348, 36, true},          {"L_Begin", 16, 84, 0, 0, true},
        {"L_Name_Conf", 87, 75, 0, 0, true},        {"L_Name_Conf_L2", 87, 88, 0, 0, true},
        {"L_Step_1", 16, 128, 0, 0, true},          {"Btn_New", 80, 112, 170, 36, true},
        {"Btn_Open", 258, 112, 170, 36, true},      {"L_Step_2", 16, 172, 0, 0, true},
        {"Btn_Prm_Gen", 80, 156, 170, 36, true},    {"L_Step_3", 16, 216, 0, 0, true},
        {"Btn_MQTT_Set_Topic", 80, 200, 170, 36, true}, {"L_Step_4", 16, 260, 0, 0, true},
        {"Btn_DMX_Default", 80, 244, 170, 36, true}, {"L_Step_5", 16, 304, 0, 0, true},
        {"Btn_CreateBin", 80, 288, 170, 36, true},  {"L_Velmora", 565, 304, 0, 0, true},
        {"Shape1", 10, 339, 674, 1, true},          {"L_Step_6", 16, 348, 0, 0, false},
        {"L_Step_7", 16, 392, 0, 0, false},         {"L_Step_8", 16, 436, 0, 0, false},
    };
    // Each control is checked for place and visibility, and for size only where a width is given.
    // Steps 6 to 8 and LL_Update start hidden.
    for (const Place& p : places) {
        QWidget* w = Find<QWidget>(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top)) << p.name;
        if (p.width) {
            EXPECT_EQ(w->size(), QSize(p.width, p.height)) << p.name;
        }
        EXPECT_EQ(w->isVisible(), p.visible) << p.name;
    }
    EXPECT_EQ(Find<QLabel>("L_SW_Code")->font().pixelSize(), 32);
    EXPECT_TRUE(Find<QLabel>("L_SW_Desc")->font().bold());
    EXPECT_EQ(Label("L_SW_Code"), "CFG5210");
    EXPECT_EQ(Label("L_SW_Desc"), "DMX / MQTT - Converter");
    EXPECT_EQ(Label("L_Begin"), "Begin");
    // Step 8 carries its text even though the label is hidden.
    EXPECT_EQ(Label("L_Step_8"), "Step 8");
}

TEST_F(App_Folder, ButtonsCarryTheirCaptionsAndHints)
{
    Start();
    struct Texts_Of {
        const char* name;
        const char* caption;
        const char* tooltip;
    } buttons[] = {
        {"Btn_Info", "", "Information"},
        {"Btn_Opz", "", "Options"},
        {"Btn_Close", "", "Close Configurator"},
        {"Btn_New", "New Configuration", "Create a new configuration for the device"},
        {"Btn_Open", "Open Configuration", "Open an exists configuration"},
        {"Btn_Prm_Gen", "Set Communication", "Set the main parameters of Protocols"},
        {"Btn_MQTT_Set_Topic", "MQTT Set Topic", "Set the Topics for MQTT"},
        {"Btn_DMX_Default", "DMX Default Value", ""},
        {"Btn_CreateBin", "Update Device UDP",
         "Update the actual Firmware and/or Configuration in the device"},
    };
    for (const Texts_Of& b : buttons) {
        QPushButton* button = Find<QPushButton>(b.name);
        EXPECT_EQ(button->text().toStdString(), b.caption) << b.name;
        EXPECT_EQ(button->toolTip().toStdString(), b.tooltip) << b.name;
        // Drawn, not merely named: the SVG support and the compiled-in icons are both there.
        EXPECT_FALSE(button->icon().pixmap(24, 24).isNull()) << b.name;
    }
}

TEST_F(App_Folder, LanguageChangeReachesEveryScreen)
{
    Start();
    // Set replaces catalogue texts by number. Change_Language hands them to the main window and to
    // every dialog, including dialogs never shown.
    Texts().Set(9, "Nessuna configurazione ");
    Texts().Set(15, "Nuova");
    Texts().Set(100, "Crea");
    Texts().Set(200, "Apri");
    Texts().Set(400, "Parametri");
    Texts().Set(700, "Argomenti");
    Texts().Set(1707, "Conferma");
    Texts().Set(3700, "Valori DMX");
    Main().Change_Language();
    EXPECT_EQ(Label("L_Name_Conf"), "Nessuna configurazione ");
    EXPECT_EQ(Find<QPushButton>("Btn_New")->text().toStdString(), "Nuova");
    EXPECT_EQ(screens->FNew_Project->windowTitle().toStdString(), "Crea");
    EXPECT_EQ(screens->FOpenConf->windowTitle().toStdString(), "Apri");
    EXPECT_EQ(screens->FParGen->windowTitle().toStdString(), "Parametri");
    EXPECT_EQ(screens->FMQTT_Set_Topic->windowTitle().toStdString(), "Argomenti");
    EXPECT_EQ(screens->FDMXDefVal->windowTitle().toStdString(), "Valori DMX");
    EXPECT_EQ(screens->FTopicTemplate->findChild<QPushButton*>("Btn_OK")->text().toStdString(),
              "Conferma");
    // The catalogue outlives the screens, so its default texts are put back for the tests that
    // follow.
    Texts().Fill_Default_Texts();
}

TEST_F(App_Folder, InformationAndOptionsOpenTheirDialogs)
{
    Start();
    Click("Btn_Info");
    // With no Drive set, the runner cancels the about dialog.
    EXPECT_EQ(modal.shown, std::vector<std::string>{"FAbout"});
    modal.Drive = [](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("CB_En_Con")->setChecked(true);
        dialog.findChild<QCheckBox*>("CB_Update")->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>("Btn_OK"), Qt::LeftButton);
    };
    // Confirming the options stores enable_internet at once and, with both switches on, starts the
    // update timer.
    Click("Btn_Opz");
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"FAbout", "FSoftOptions"}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Stored("lastinternet", "enable_internet"), "1");
    EXPECT_TRUE(Main().Timer_Update.isActive());
}

TEST_F(App_Folder, PeriodicCheckShowsTheLinkAndThenWaitsTheLongerInterval)
{
    // The intervals belong to the window class rather than to one window, so they are saved here
    // and put back at the end.
    Update_Check_Intervals& intervals = TFQuorvexoFirmWare::Check_Intervals();
    const Update_Check_Intervals saved = intervals;
    // The first check fires after 10 ms and later checks wait one hour.
    intervals = {std::chrono::milliseconds(10), std::chrono::milliseconds(3600000)};
    Write_Settings("", "1", "1");
    Start();
    int checks = 0;
    // The first check reports a newer version, and every later check reports none.
    Main().Version_Check = [&] { return ++checks == 1; };
    QLabel* link = Find<QLabel>("LL_Update");
    // Waits up to 5 seconds for the timer to run the first check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return checks > 0; }, 5000));
    EXPECT_TRUE(link->isVisible());
    EXPECT_NE(link->text().toStdString().find("New Version Available. Click Here for more Details"),
              std::string::npos);
    // After the first check the timer has moved on to the longer interval and keeps running.
    EXPECT_EQ(Main().Timer_Update.interval(), 3600000);
    EXPECT_TRUE(Main().Timer_Update.isActive());
    Main().Timer_UpdateTimer();  // the next check finds nothing newer
    EXPECT_FALSE(link->isVisible());
    intervals = saved;
}

TEST_F(App_Folder, MakerAddressOpensTheHomePage)
{
    Url_Catcher catcher;
    QString scheme = QUrl(Maker_URL).scheme();
    // Addresses with the maker link's scheme go to the catcher's Open slot while the handler is
    // set.
    QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    Start();
    QLabel* link = Find<QLabel>("L_Velmora");
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(scheme);
    // The click opens the maker address with the home page path and a query naming the program.
    EXPECT_EQ(catcher.opened,
              std::vector<std::string>{std::string(Maker_URL) + "/HOME/default.asp?frompg=CFG5210"});
}

}  // namespace


namespace {

// Each test here starts with PROJECTS/Hall and its bin folder made and Hall remembered, so the
// project is active from the start.
struct Active_Project : App_Folder {
    void SetUp() override
    {
        fs::create_directories(dir.File("PROJECTS/Hall/bin"));
        Write_Settings("Hall");
        Start();
    }
    // Path of one bank file in the project's bin folder.
    std::string Bank(const char* name) { return dir.File(std::string("PROJECTS/Hall/bin/") + name); }
};

TEST_F(Active_Project, StepTwoShowsTheParameterScreen)
{
    Click("Btn_Prm_Gen");  // the driver leaves it as a user pressing Cancel would
    EXPECT_EQ(modal.shown, std::vector<std::string>{"FParGen"});
    EXPECT_TRUE(messages.shown.empty());
    // The cancelled dialog leaves no parameter file behind.
    EXPECT_FALSE(fs::exists(dir.File("PROJECTS/Hall/ParGen.xml")));
}

TEST_F(Active_Project, StepThreeEditsTheTopicsAndOKWritesThem)
{
    // Fills row 1 of the shown table with a valid row and presses OK. With no ParGen.xml the shown
    // table is the subscribe one, which the file check below expects.
    modal.Drive = [this](QDialog& dialog) {
        auto* screen = static_cast<TFMQTT_Set_Topic*>(&dialog);
        Table& table = screen->Editor().Active();
        table.Set_Cell(1, 1, "stage/dimmer");
        table.Set_Cell(3, 1, "0");
        table.Set_Cell(4, 1, "Int");
        table.Set_Cell(5, 1, "1");
        table.Set_Cell(6, 1, "0");
        QTest::mouseClick(dialog.findChild<QPushButton*>("Btn_OK"), Qt::LeftButton);
    };
    Click("Btn_MQTT_Set_Topic");
    EXPECT_EQ(modal.shown, std::vector<std::string>{"FMQTT_Set_Topic"});
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    EXPECT_NE(dir.Read("PROJECTS/Hall/MQTT_Set_Topic.xml").find("<MQTT_Subscribe><row Topic=\"stage/dimmer\""),
              std::string::npos);
}

TEST_F(Active_Project, StepFourEditsTheChannelValues)
{
    modal.Drive = [](QDialog& dialog) {
        auto* screen = static_cast<TFDMXDefVal*>(&dialog);
        // Sets column 1 of row 1 in the Values table before OK is pressed.
        screen->Editor().Values.Set_Cell(1, 1, "42");
        QTest::mouseClick(dialog.findChild<QPushButton*>("Btn_OK"), Qt::LeftButton);
    };
    Click("Btn_DMX_Default");
    EXPECT_EQ(modal.shown, std::vector<std::string>{"FDMXDefVal"});
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    // An rfind at position 0 checks that the file starts with the values element followed by this
    // row.
    EXPECT_EQ(dir.Read("PROJECTS/Hall/DMX_Default_Values.xml")
                  .rfind("<DMX_Default_Values><Row Default_Value=\"42\" Mnemonic=\"\"/>", 0),
              0u);
}

TEST_F(Active_Project, UpdateWritesBothBanks)
{
    // No Drive is set, so FBoot is cancelled, yet both banks are on disk afterwards.
    Click("Btn_CreateBin");
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    EXPECT_EQ(modal.shown, std::vector<std::string>{"FBoot"});
    EXPECT_EQ(fs::file_size(Bank("bank1.bin")), 2048u);
    EXPECT_GE(fs::file_size(Bank("bank2.bin")), 686u);
}

// Step 5 from end to end against this machine's own address: the real echo check, the job file
// and a stand-in updater that records how it was started and the job it found.
TEST_F(Active_Project, StepFiveReachesTheDeviceAndHandsOverToTheUpdater)
{
    // A first echo to this machine shows whether ICMP sockets may be opened here; if they may not,
    // the test is skipped.
    try {
        Icmp_Echo_Client probe;
        probe.Set_Host("127.0.0.1");
        probe.Ping("probe");
    } catch (const Echo_Permission_Error& e) {
        GTEST_SKIP() << "no ICMP socket may be opened here: " << e.what();
    }
    // The script named Ethernet_Update records how many arguments it received and copies the job
    // file as it stands when the script runs.
    dir.Write("Ethernet_Update", "#!/bin/sh\necho \"$#\" > '" + dir.File("args") + "'\ncp '" +
                                     dir.File("Ethernet_Update.xml") + "' '" + dir.File("job-seen") + "'\n");
    // Gives the owner read, write and execute rights so that the script can be started.
    fs::permissions(dir.File("Ethernet_Update"), fs::perms::owner_all);
    // Types the address into the four fields E_IP1 to E_IP4 and presses Btn_Update.
    modal.Drive = [](QDialog& dialog) {
        const char* parts[] = {"127", "0", "0", "1"};
        for (int k = 0; k < 4; ++k)
            dialog.findChild<QLineEdit*>(QString("E_IP%1").arg(k + 1))->setText(parts[k]);
        QTest::mouseClick(dialog.findChild<QPushButton*>("Btn_Update"), Qt::LeftButton);
    };
    Click("Btn_CreateBin");
    EXPECT_EQ(modal.shown, std::vector<std::string>{"FBoot"});
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    // The updater is started with no arguments and finds everything it needs in the job file.
    EXPECT_EQ(dir.Read("args"), "0\n");
    const std::string job = dir.Read("job-seen");
    EXPECT_NE(job.find("<IP_Address_Dev>127.0.0.1</IP_Address_Dev>"), std::string::npos) << job;
    EXPECT_NE(job.find(dir.File("PROJECTS/Hall/bin/bank1.bin")), std::string::npos) << job;
    EXPECT_NE(job.find(dir.File("MASTER/Sim5210.sim")), std::string::npos) << job;
    // The address typed into the dialog is stored as the last address when the window closes.
    Click("Btn_Close");
    EXPECT_EQ(Stored("lastipadd", "ipaddress"), "127.0.0.1");
}

// The update step and the command line share one compiler: for the same project they must
// write the same bytes.
TEST_F(Active_Project, UpdateWritesTheSameBanksAsTheCommandLine)
{
    // The same three project files go both into Hall and into a separate Copy folder that has its
    // own bin folder.
    const std::string golden = std::string(TEST_FIXTURES) + "/image/golden/";
    for (const char* f : {"ParGen.xml", "MQTT_Set_Topic.xml", "DMX_Default_Values.xml"}) {
        fs::copy_file(golden + f, dir.File(std::string("PROJECTS/Hall/") + f));
        fs::create_directories(dir.File("Copy/bin"));
        fs::copy_file(golden + f, dir.File(std::string("Copy/") + f));
    }
    Click("Btn_CreateBin");
    ASSERT_EQ(modal.shown, std::vector<std::string>{"FBoot"});

    // The command-line build runs on the Copy folder and must exit with status 0.
    std::string cli = std::string(TEST_BIN_DIR) + "/cfg5210-cli build '" + dir.File("Copy") + "'";
    ASSERT_EQ(std::system((cli + " >/dev/null").c_str()), 0) << cli;
    for (const char* bank : {"bank1.bin", "bank2.bin"}) {
        std::string from_screen = dir.Read(std::string("PROJECTS/Hall/bin/") + bank);
        EXPECT_GT(from_screen.size(), 686u) << bank;
        // Each bank must be larger than 686 bytes and must be the same, byte for byte, from both
        // builds.
        EXPECT_EQ(from_screen, dir.Read(std::string("Copy/bin/") + bank)) << bank;
    }
}

TEST_F(Active_Project, UpdateStopsAtAProjectFileThatIsNotXml)
{
    // A parameter file whose tags do not match.
    dir.Write("PROJECTS/Hall/ParGen.xml", "<ParGen><unclosed></ParGen>");
    Click("Btn_CreateBin");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    EXPECT_NE(messages.shown[0].text.find("ParGen.xml"), std::string::npos);
    EXPECT_TRUE(modal.shown.empty());  // the dialog does not open
    // The failure leaves no bank file at all.
    EXPECT_FALSE(fs::exists(Bank("bank1.bin")));
    EXPECT_FALSE(fs::exists(Bank("bank2.bin")));
}

}  // namespace

#include "MainScreenTest.moc"
