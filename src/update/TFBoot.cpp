/*
 * Builds the update dialog's panels in code and fills its texts from the catalogue. The update
 * button first checks with echo exchanges that the typed address answers, then writes the update
 * job and starts the updater. The check's echo client and clock come from the two factory members,
 * so the dialog can be driven by scripted ones. The clock's pauses run the event loop, which is
 * why the button is disabled during a check. The address edits filter the dot key so that it jumps
 * between them.
 */
#include "update/TFBoot.h"

#include "common/AppSettings.h"
#include "common/FileError.h"
#include "common/Messages.h"
#include "common/ProductIdentity.h"
#include "common/ProgramStarter.h"
#include "common/ProjectWorkspace.h"
#include "common/QtModal.h"
#include "common/QtScreenLook.h"
#include "common/TextRules.h"
#include "texts/QtTexts.h"
#include "texts/TextCatalogue.h"
#include "update/UpdateJob.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <thread>

namespace {

constexpr int Client_Width = 449;
constexpr int Address_Height = 62;
constexpr int Options_Height = 62;
constexpr int Button_Bar_Height = 40;

// The check's pauses let the window repaint and the screen's timers run.
struct Screen_Clock : Ping_Clock {
    // Only the time comes from the steady clock; the pause is written anew so it can process
    // events after sleeping.
    Steady_Ping_Clock steady;
    int64_t Now_Ms() override { return steady.Now_Ms(); }
    void Pause_Ms(int ms) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        // Lets the dialog repaint and handle input between exchanges, including a close or a
        // second click.
        QCoreApplication::processEvents();
    }
};

}  // namespace

TFBoot::TFBoot(QWidget* parent) : QDialog(parent)
{
    const Panel_Screen screen = Start_Panel_Screen(*this, "FBoot", SW_Code);
    QVBoxLayout* layout = screen.panels;
    P_Title = screen.title.panel;
    L_SW_Code = screen.title.code;
    L_SW_Desc = screen.title.desc;
    Build_Address_Panel();
    Build_Options_Panel();
    Build_Buttons();
    for (QWidget* panel : {P_Address, P_Options, P_Button}) layout->addWidget(panel);
    // The height is the title strip plus the three panels: 62 + 62 + 40 = 164 below the title.
    Fix_Client_Size(*this, Qt::Dialog, Client_Width,
                    Title_Strip_Height + Address_Height + Options_Height + Button_Bar_Height);
    // Set after the widgets are built so tests can replace them before any click; 400 is the
    // client's timeout in milliseconds.
    Make_Echo_Client = [] { return std::make_unique<Icmp_Echo_Client>(400); };
    Make_Clock = [] { return std::make_unique<Screen_Clock>(); };
    // Runs last because it writes text into every widget that the Build_ methods made.
    Set_Lang();
}

void TFBoot::Build_Address_Panel()
{
    P_Address = Make_Panel(this, "P_Address", Address_Height);
    L_IP_Address = Make_Label(P_Address, "L_IP_Address", 16, 8);
    for (int k = 0; k < 4; ++k) {
        E_IP[k] = new QLineEdit(P_Address);
        E_IP[k]->setObjectName(QString("E_IP%1").arg(k + 1));
        // The edits start at x 16, 80, 144 and 208, each 52 wide; the dot for k = 0 sits at 71, in
        // the gap before the next edit.
        E_IP[k]->setGeometry(16 + 64 * k, 28, 52, 21);
        E_IP[k]->setText("0");
        // Each edit passes its key presses through eventFilter, which handles the dot.
        E_IP[k]->installEventFilter(this);
        if (k < 3) {
            QLabel* dot = Make_Label(P_Address, ("L_Dot" + std::to_string(k + 1)).c_str(),
                                     16 + 64 * k + 55, 32);
            Set_Label_Text(dot, ".");
        }
    }
}

void TFBoot::Build_Options_Panel()
{
    P_Options = Make_Panel(this, "P_Options", Options_Height);
    L_Update_Options = Make_Label(P_Options, "L_Update_Options", 16, 8);
    CB_Update_Options = new QComboBox(P_Options);
    CB_Update_Options->setObjectName("CB_Update_Options");
    CB_Update_Options->setGeometry(16, 28, 240, 22);
    CB_Update_Option_Read_Back = new QCheckBox(P_Options);
    CB_Update_Option_Read_Back->setObjectName("CB_Update_Option_Read_Back");
    CB_Update_Option_Read_Back->setGeometry(272, 30, 160, 17);
}

void TFBoot::Build_Buttons()
{
    P_Button = Make_Panel(this, "P_Button", Button_Bar_Height);
    Btn_Cancel = Make_Button(P_Button, "Btn_Cancel", 163, 6, 110, 28);
    Btn_Update = Make_Button(P_Button, "Btn_Update", 281, 6, 160, 28);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Btn_Update, &QPushButton::clicked, this, &TFBoot::Btn_UpdateClick);
}

void TFBoot::Set_Lang()
{
    setWindowTitle(Q_Text(1002));
    Set_Label_Text(L_SW_Desc, Text(1003));
    Set_Label_Text(L_IP_Address, Text(1006));
    Set_Label_Text(L_Update_Options, Text(1014));
    // Cleared first so that a repeated call does not add the three options again; the index is
    // then reset to the first.
    CB_Update_Options->clear();
    for (int id : {1015, 1016, 1017}) CB_Update_Options->addItem(Q_Text(id));
    CB_Update_Options->setCurrentIndex(0);
    CB_Update_Option_Read_Back->setText(Q_Text(1018));
    Btn_Cancel->setText(Q_Text(1019));
    Btn_Update->setText(Q_Text(1020));
    for (int k = 0; k < 4; ++k) E_IP[k]->setToolTip(Q_Text(1021 + k));
    CB_Update_Options->setToolTip(Q_Text(1032));
    CB_Update_Option_Read_Back->setToolTip(Q_Text(1033));
    Btn_Cancel->setToolTip(Q_Text(1034));
    Btn_Update->setToolTip(Q_Text(1035));
}

void TFBoot::FormShow()
{
    Set_Lang();
    const std::string& last = settings_ ? settings_->Last_IP_Address : std::string();
    IPAddressParts parts = Split_IP_Address(last);
    // An empty or invalid remembered address leaves the edits as they were: "0" on a first
    // showing, the last text afterwards.
    if (!last.empty() && parts.valid)
        for (int k = 0; k < 4; ++k) E_IP[k]->setText(QString::fromStdString(parts.parts[k]));
    // These two are not in the settings and survive only while the program runs.
    CB_Update_Options->setCurrentIndex(Last_Update_Option);
    CB_Update_Option_Read_Back->setChecked(Last_Read_Back);
    Centre_On_Screen(*this);
    E_IP[0]->setFocus();
}

int TFBoot::Show_Modal()
{
    FormShow();
    return Run_Modal(*this);
}

std::string TFBoot::Device_Address() const
{
    std::string address;
    for (int k = 0; k < 4; ++k) address += (k ? "." : "") + E_IP[k]->text().toStdString();
    return address;
}

bool TFBoot::Send_Ping()
{
    // A fresh client and clock are made for every check, so no socket is kept between clicks.
    std::unique_ptr<Echo_Client> client = Make_Echo_Client();
    std::unique_ptr<Ping_Clock> clock = Make_Clock();
    Ping_Outcome outcome = ::Send_Ping(*client, *clock, Device_Address());
    ping_res = outcome.ping_res;
    if (outcome.answered) return true;
    // The catalogue number decides whether the message goes out at warning or at error level.
    if (Ping_Failure_Text(outcome) == 1036)
        App_Messages().Warning(Text(1036));
    else
        App_Messages().Error(Text(1037));
    return false;
}

void TFBoot::Btn_UpdateClick()
{
    // The check lets the screen process events: a second press must not start a second check,
    // and a dialog closed meanwhile has been cancelled.
    Btn_Update->setEnabled(false);
    const bool answered = Send_Ping();
    Btn_Update->setEnabled(true);
    // Stops here when the device did not answer or the dialog was closed while the check ran, so
    // nothing is remembered for either.
    if (!answered || !isVisible()) return;
    // The address is stored only once the device has answered, so a later showing offers an
    // address known to work.
    if (settings_) settings_->Last_IP_Address = Device_Address();
    Last_Update_Option = CB_Update_Options->currentIndex();
    Last_Read_Back = CB_Update_Option_Read_Back->isChecked();
    Hand_Over();
}

// Writes the job into the workspace and starts the updater beside the programs, working in the
// workspace, where it finds the job; the dialog stays open afterwards.
void TFBoot::Hand_Over()
{
    const ProjectWorkspace& ws = Workspace();
    Update_Job job{Device_Address(), Last_Update_Option, Last_Read_Back, ws.Master_Dir,
                   ws.Active_Project_Dir};
    try {
        Compile_XML_Parameter_New_Boot(job, ws.Work_Dir);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());  // without its job the updater has nothing to do
        return;
    }
    // The updater runs with the workspace as its working folder, where it finds the job file just
    // written.
    if (!Start_Program(Updater_Path(ws.Exe_Dir), "", false, Program_Wait_Limit, ws.Work_Dir).started)
        App_Messages().Error(Updater_Not_Started_Message(ws.Exe_Dir));
}

bool TFBoot::eventFilter(QObject* watched, QEvent* event)
{
    // Only a key whose text is "." and only in a line edit is handled; all other events go to the
    // base filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == ".")
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) return Dot_Key(edit);
    return QDialog::eventFilter(watched, event);
}

// The dot is never typed: it moves on to the next address edit when that one can take the focus.
bool TFBoot::Dot_Key(QLineEdit* edit)
{
    for (int k = 0; k < 3; ++k)
        if (edit == E_IP[k] && E_IP[k + 1]->isVisible() && E_IP[k + 1]->isEnabled()) {
            E_IP[k + 1]->setFocus(Qt::TabFocusReason);
            E_IP[k + 1]->selectAll();
        }
    // Returning true swallows the key, so no dot ever reaches an edit, the fourth included.
    return true;
}
