/*
 * Builds the main window and runs the program's start-up in this order: workspace, settings file,
 * update timer, language, then active project. The warnings come last so that they appear in the
 * loaded language. Every button goes through Btn_Click, which wraps Dispatch in a catch-all error
 * box; Dispatch opens the other screens through the attached QtScreens, and most steps need an
 * active project. The settings are kept here and written after OK in the options screen and on
 * close. A timer checks for a newer version and shows a download link.
 */
#include "app/TFQuorvexoFirmWare.h"

#include "app/MakerPages.h"
#include "app/ProjectFolders.h"
#include "app/QtScreens.h"
#include "app/TFAbout.h"
#include "app/TFNew_Project.h"
#include "app/TFOpenConf.h"
#include "app/TFSoftOptions.h"
#include "app/VersionCheck.h"
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/Messages.h"
#include "common/ProductIdentity.h"
#include "common/ProgramStarter.h"
#include "common/ProjectWorkspace.h"
#include "common/QtScreenLook.h"
#include "common/QtStrings.h"
#include "dmx/TFDMXDefVal.h"
#include "image/ImageCompiler.h"
#include "params/TFParGen.h"
#include "texts/TextCatalogue.h"
#include "topics/TFMQTT_Set_Topic.h"
#include "topics/TFTopicTemplate.h"
#include "update/TFBoot.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <exception>

namespace {

constexpr int Text_Settings_Unread = 4909;
constexpr int Text_Settings_Kept_As = 4910;
constexpr int Text_Settings_Left = 4911;
constexpr int Text_Workspace_Unusable = 4960;

constexpr int Client_Width = 694;
constexpr int CreateBin_Top = 288;
// The client area ends this far below the update button.
constexpr int Below_CreateBin = 152;

// What the user is told about a settings file that gave no settings: why, and where what it
// held is now.
std::string Settings_Warning(const Settings_Trouble& trouble)
{
    // The cause always appears. The last part either says where the file's content was kept or,
    // when kept_as is empty, gives the text for a file left in place.
    std::string text = Text(Text_Settings_Unread) + "\n" + trouble.cause + "\n";
    if (trouble.kept_as.empty()) return text + Text(Text_Settings_Left);
    return text + Text(Text_Settings_Kept_As) + trouble.kept_as;
}

}  // namespace

TFQuorvexoFirmWare::TFQuorvexoFirmWare(const std::string& app_dir)
{
    Lay_Out();
    ProjectWorkspace& ws = Workspace();
    workspace_trouble_ = ws.Init(Workspace_Layout::Decide(app_dir, Process_Environment()));
    // Cleared before the settings are read, so the name comes only from this run's settings file.
    ws.Active_Project_Name.clear();
    Load_Settings_File();
    Apply_Timer_Rule();
    setWindowTitle(Title_Text);
    Set_Label_Text(L_SW_Code, SW_Code);
    Set_Label_Text(L_SW_Desc, SW_Desc);
    // The language name comes from the settings, so it is loaded after them and before any text is
    // set.
    Load_Language(Texts(), ws.Languages, settings_.Language_Name);
    ws.Decide_Active_Project();
    Set_Lang();
    Set_Files();
    // Both warnings come after Load_Language and Set_Lang, so their texts are in the chosen
    // language.
    Warn_About_Workspace();
    Warn_About_Settings_File();
}

TFQuorvexoFirmWare::~TFQuorvexoFirmWare() = default;

void TFQuorvexoFirmWare::Load_Settings_File()
{
    ProjectWorkspace& ws = Workspace();
    // Never fails: a file that gives no settings gives the defaults, and is kept (see trouble).
    Loaded_Settings loaded = Load_Setting_With_Trouble(ws.Settings_Path);
    settings_ = loaded.settings;
    settings_trouble_ = loaded.trouble;
    // Only the project name is taken from the file; the matching directory is cleared here.
    ws.Active_Project_Name = settings_.Active_Project_Name;
    ws.Active_Project_Dir.clear();
}

// Once, at start-up, after the language is loaded so that the warning is in it. The screens
// still open: the projects there may be readable even where nothing can be written.
void TFQuorvexoFirmWare::Warn_About_Workspace()
{
    if (workspace_trouble_)
        App_Messages().Warning(Text(Text_Workspace_Unusable) + "\n" + *workspace_trouble_);
}

void TFQuorvexoFirmWare::Warn_About_Settings_File()
{
    if (settings_trouble_) App_Messages().Warning(Settings_Warning(*settings_trouble_));
}

QPushButton* TFQuorvexoFirmWare::Make_Step_Button(const char* name, int top, int left)
{
    QPushButton* button = Make_Button(this, name, left, top, 170, 36);
    button->setIconSize(QSize(24, 24));
    button->setStyleSheet("text-align: left; padding-left: 6px;");
    // The lambda carries the button itself, so the single Btn_Click can tell the steps apart by
    // pointer.
    connect(button, &QPushButton::clicked, this, [this, button] { Btn_Click(button); });
    return button;
}

QPushButton* TFQuorvexoFirmWare::Make_Icon_Button(const char* name, int left, const char* icon)
{
    QPushButton* button = Make_Button(this, name, left, 8, 50, 50);
    button->setIcon(Screen_Icon(icon));
    button->setIconSize(QSize(32, 32));
    connect(button, &QPushButton::clicked, this, [this, button] { Btn_Click(button); });
    return button;
}

void TFQuorvexoFirmWare::Lay_Out()
{
    setObjectName("FQuorvexoFirmWare");
    Apply_Screen_Look(*this);
    // The client height is 288 + 152 = 440, which holds the update button and the rule Shape1 at y
    // 339.
    Fix_Client_Size(*this, Qt::Window, Client_Width, CreateBin_Top + Below_CreateBin);

    L_SW_Code = Make_Label(this, "L_SW_Code", 16, 8, Label_Style::Code);
    L_SW_Desc = Make_Label(this, "L_SW_Desc", 16, 42, Label_Style::Bold_Grey);
    LL_Update = Make_Label(this, "LL_Update", 208, 19);
    LL_Update->hide();
    Btn_Info = Make_Icon_Button("Btn_Info", 516, "info.svg");
    Btn_Opz = Make_Icon_Button("Btn_Opz", 574, "options.svg");
    Btn_Close = Make_Icon_Button("Btn_Close", 632, "close.svg");

    Shape2 = new QFrame(this);
    Shape2->setObjectName("Shape2");
    Shape2->setGeometry(80, 70, 348, 36);
    Shape2->setStyleSheet("#Shape2 { border: 1px solid rgb(192, 192, 192); }");
    L_Begin = Make_Label(this, "L_Begin", 16, 84, Label_Style::Bold_Grey);
    L_Name_Conf = Make_Label(this, "L_Name_Conf", 87, 75, Label_Style::Grey);
    L_Name_Conf_L2 = Make_Label(this, "L_Name_Conf_L2", 87, 88, Label_Style::Grey);

    // The eight step labels sit 44 px apart from y 128, each 16 px below its button's top. Only
    // the first five are shown, though Set_Lang still fills all eight.
    for (int i = 0; i < 8; ++i) {
        std::string name = "L_Step_" + std::to_string(i + 1);
        L_Step[i] = Make_Label(this, name.c_str(), 16, 128 + 44 * i, Label_Style::Bold_Grey);
        L_Step[i]->setVisible(i < 5);
    }
    Btn_New = Make_Step_Button("Btn_New", 112);
    Btn_Open = Make_Step_Button("Btn_Open", 112, 258);
    Btn_Prm_Gen = Make_Step_Button("Btn_Prm_Gen", 156);
    Btn_MQTT_Set_Topic = Make_Step_Button("Btn_MQTT_Set_Topic", 200);
    Btn_DMX_Default = Make_Step_Button("Btn_DMX_Default", 244);
    Btn_CreateBin = Make_Step_Button("Btn_CreateBin", CreateBin_Top);
    Btn_New->setIcon(Screen_Icon("new.svg"));
    Btn_Open->setIcon(Screen_Icon("open.svg"));
    Btn_Prm_Gen->setIcon(Screen_Icon("parameters.svg"));
    Btn_MQTT_Set_Topic->setIcon(Screen_Icon("topics.svg"));
    Btn_DMX_Default->setIcon(Screen_Icon("dmx.svg"));
    Btn_CreateBin->setIcon(Screen_Icon("update.svg"));

    L_Velmora = Make_Label(this, "L_Velmora", 565, L_Step[4]->y(), Label_Style::Bold_Grey);
    L_Velmora->setCursor(Qt::PointingHandCursor);
    L_Velmora->installEventFilter(this);
    Set_Label_Text(L_Velmora, Maker_Address_Shown());

    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(10, CreateBin_Top + 51, 674, 1);
    Shape1->setStyleSheet("#Shape1 { background: rgb(192, 192, 192); }");

    // The process-wide intervals are read once here, so changing `first` later does not affect
    // this window's first wait.
    Timer_Update.setInterval(Check_Intervals().first);
    connect(&Timer_Update, &QTimer::timeout, this, &TFQuorvexoFirmWare::Timer_UpdateTimer);
    connect(LL_Update, &QLabel::linkActivated, this, &TFQuorvexoFirmWare::LL_UpdateLinkClick);
    // This check can be replaced; whatever returns true makes the next timer tick show the
    // download link.
    Version_Check = [] { return ::Check_Version(); };
    Centre_On_Screen(*this);
}

void TFQuorvexoFirmWare::Set_Lang()
{
    Set_Label_Text(L_Begin, Text(0));
    // Text ids 1 to 8 go to the eight step labels in order, hidden ones included.
    for (int i = 0; i < 8; ++i) Set_Label_Text(L_Step[i], Text(i + 1));
    Btn_Info->setToolTip(Q(Text(12)));
    Btn_Opz->setToolTip(Q(Text(13)));
    Btn_Close->setToolTip(Q(Text(14)));
    const struct {
        QPushButton* button;
        int caption, hint;
    } steps[] = {{Btn_New, 15, 22},           {Btn_Open, 16, 23},
                 {Btn_Prm_Gen, 20, 24},       {Btn_MQTT_Set_Topic, 21, 25},
                 {Btn_DMX_Default, 56, 57},   {Btn_CreateBin, 17, 26}};
    for (const auto& s : steps) {
        s.button->setText(Q(Text(s.caption)));
        s.button->setToolTip(Q(Text(s.hint)));
    }
    // This step's hint is kept but never shown as a tooltip.
    Btn_DMX_Default->setStatusTip(Btn_DMX_Default->toolTip());
    Btn_DMX_Default->setToolTip(QString());
    // The box texts depend on the language too, so they are redone with every Set_Lang.
    Apply_Box_Rule();
}

void TFQuorvexoFirmWare::Apply_Box_Rule()
{
    const ProjectWorkspace& ws = Workspace();
    bool active = ws.Project_Active();
    // With an active project the box shows text 11 above the project's name; without one it shows
    // texts 9 and 10.
    Set_Label_Text(L_Name_Conf, Text(active ? 11 : 9));
    Show_Within_Box(L_Name_Conf_L2, active ? ws.Active_Project_Name : Text(10));
}

// A line of the active-configuration box that is longer than the box ends in "…"; the whole
// text is the line's hint.
void TFQuorvexoFirmWare::Show_Within_Box(QLabel* line, const std::string& text)
{
    // Shape2 spans x 80 to 427, since right() is left + width - 1. A line at x 87 therefore gets
    // 427 - 87 - 4 = 336 px.
    const int room = Shape2->geometry().right() - line->x() - 4;
    const QString whole = Q(text);
    const QString shown = line->fontMetrics().elidedText(whole, Qt::ElideRight, room);
    line->setText(shown);
    line->adjustSize();
    // The hint is cleared when the text fits, so a name shown whole keeps no hint left from a
    // longer one.
    line->setToolTip(shown == whole ? QString() : whole);
}

void TFQuorvexoFirmWare::Apply_Timer_Rule()
{
    // The check runs only while both internet and update are enabled. A timer that is already
    // running is left alone, because start() would restart its countdown.
    if (!(settings_.enable_internet && settings_.enable_update))
        Timer_Update.stop();
    else if (!Timer_Update.isActive())
        Timer_Update.start();
}

void TFQuorvexoFirmWare::Change_Language()
{
    Set_Lang();
    if (!screens_) return;
    // A screen not made yet takes the new language when it is made.
    auto apply = [](auto& screen) {
        // Made() keeps a language change from creating a screen only to relabel it. Before
        // Attach_Screens, only the main screen's own texts change.
        if (screen.Made()) screen->Set_Lang();
    };
    apply(screens_->FNew_Project);
    apply(screens_->FOpenConf);
    apply(screens_->FSoftOptions);
    apply(screens_->FBoot);
    apply(screens_->FParGen);
    apply(screens_->FMQTT_Set_Topic);
    apply(screens_->FDMXDefVal);
    // The template dialog follows the language too: left in the old one it would be the only
    // screen the user could not read after a change.
    apply(screens_->FTopicTemplate);
}

void TFQuorvexoFirmWare::Set_Files() { Workspace().Set_Files(); }

void TFQuorvexoFirmWare::Save_Setting()
{
    // A settings file that could be neither read nor moved aside stays as it is; the user was
    // told so at start-up, and a save would only fail again with a second message.
    if (settings_trouble_ && settings_trouble_->kept_as.empty()) return;
    // Nor where the workspace could not be made: that too was said at start-up.
    if (workspace_trouble_) return;
    // The active project is copied in at save time, so the file records the project that is open
    // when the save runs.
    settings_.Active_Project_Name = Workspace().Active_Project_Name;
    try {
        ::Save_Setting(settings_, Workspace().Settings_Path);
    } catch (const FileError& e) {
        // A failed write only shows the error; settings_ keeps its values in memory.
        App_Messages().Error(e.what());
    }
}

Program_Result TFQuorvexoFirmWare::Start_Program(const std::string& NomeSW,
                                                 const std::string& Parameter, bool tipo)
{
    return ::Start_Program(NomeSW, Parameter, tipo);
}

void TFQuorvexoFirmWare::Btn_Click(QPushButton* sender)
{
    // The general error handler: whatever a step did not foresee ends that step with a message.
    try {
        // Any std::exception from a step ends in an error box instead of leaving the slot.
        Dispatch(sender);
    } catch (const std::exception& e) {
        App_Messages().Error(e.what());
    }
}

void TFQuorvexoFirmWare::Dispatch(QPushButton* sender)
{
    // New, Open, Close, Info and Options work without a project. screens_ must be attached before
    // any click reaches the screens used here.
    if (sender == Btn_New) return Create_New_Project();
    if (sender == Btn_Open) return Open_Project();
    if (sender == Btn_Close) {
        close();
        return;
    }
    if (sender == Btn_Info) {
        screens_->FAbout->Show_Modal();
        return;
    }
    if (sender == Btn_Opz) return Software_Options();
    // Without an active project, every remaining step stops with error text 18.
    if (!Workspace().Project_Active()) return App_Messages().Error(Text(18));
    if (sender == Btn_Prm_Gen) {
        // Each screen gets its file paths from Workspace().File, and ParGen.xml is always among
        // them.
        screens_->FParGen->Show_Modal(Workspace().File("ParGen.xml"));
        return;
    }
    if (sender == Btn_MQTT_Set_Topic) {
        const ProjectWorkspace& ws = Workspace();
        screens_->FMQTT_Set_Topic->Show_Modal(ws.File("ParGen.xml"), ws.File("MQTT_Set_Topic.xml"));
        return;
    }
    if (sender == Btn_CreateBin) return Update_Device();
    if (sender == Btn_DMX_Default) {
        const ProjectWorkspace& ws = Workspace();
        screens_->FDMXDefVal->Show_Modal(ws.File("ParGen.xml"), ws.File("DMX_Default_Values.xml"));
        return;
    }
}

void TFQuorvexoFirmWare::Software_Options()
{
    // Cancel changes nothing. OK writes the settings, then starts or stops the timer to match
    // them.
    if (screens_->FSoftOptions->Show_Modal() != QDialog::Accepted) return;
    Save_Setting();
    Apply_Timer_Rule();
}

void TFQuorvexoFirmWare::Timer_UpdateTimer()
{
    // The timer is stopped on entry and restarted at the end with the later interval. With the
    // defaults, the first check comes after 60000 ms and then one every 7200000 ms.
    Timer_Update.stop();
    if (Version_Check()) {
        // Both the address and the text are HTML-escaped, so characters such as & or quotes cannot
        // break the link markup.
        LL_Update->setText("<a href=\"" + Q(Download_Page_Address()).toHtmlEscaped() + "\">" +
                           Q(Text(19)).toHtmlEscaped() + "</a>");
        LL_Update->adjustSize();
        LL_Update->show();
    } else {
        LL_Update->hide();
    }
    Timer_Update.setInterval(Check_Intervals().later);
    Timer_Update.start();
}

void TFQuorvexoFirmWare::LL_UpdateLinkClick()
{
    QDesktopServices::openUrl(QUrl(Q(Download_Page_Address())));
}

Update_Check_Intervals& TFQuorvexoFirmWare::Check_Intervals()
{
    // One static object serves every main screen in the process; tests change it before a screen
    // is made.
    static Update_Check_Intervals intervals;
    return intervals;
}

void TFQuorvexoFirmWare::Create_New_Project()
{
    // Accepted means the dialog has already made the project active, so only the box needs
    // redrawing.
    if (screens_->FNew_Project->Show_Modal() == QDialog::Accepted) Apply_Box_Rule();
}

void TFQuorvexoFirmWare::Open_Project()
{
    TFOpenConf& dialog = *screens_->FOpenConf;
    if (dialog.Show_Modal() != QDialog::Accepted) return;
    Activate_Project(Workspace(), dialog.Name_Conf);
    Apply_Box_Rule();
}

void TFQuorvexoFirmWare::Update_Device()
{
    const std::string& project = Workspace().Active_Project_Dir;
    try {
        // The banks are built from, and saved into, the active project's folder. A FileError stops
        // the step before the boot screen opens; other exceptions reach Btn_Click's handler.
        Save_Banks(project, Build_Banks(project));
    } catch (const FileError& e) {
        App_Messages().Error(e.what());
        return;
    }
    // Form_Type is set before every showing, because the boot screen is kept between uses.
    screens_->FBoot->Form_Type = 1;
    screens_->FBoot->Show_Modal();
}

void TFQuorvexoFirmWare::L_VelmoraClick()
{
    QDesktopServices::openUrl(QUrl(Q(Home_Page_Address())));
}

bool TFQuorvexoFirmWare::eventFilter(QObject* watched, QEvent* event)
{
    // The label has no click signal, so a mouse release seen by the filter opens the home page;
    // the event still goes on.
    if (watched == L_Velmora && event->type() == QEvent::MouseButtonRelease) L_VelmoraClick();
    return QWidget::eventFilter(watched, event);
}

void TFQuorvexoFirmWare::closeEvent(QCloseEvent* event)
{
    // The window closes even when the save fails or is skipped.
    Save_Setting();
    event->accept();
}
