/*
 * Lets the user set the program options on three tabs. The first chooses the language from paged
 * tiles of flag and name, the second holds the internet and update switches with a manual version
 * check, and the third holds two program switches. Attach supplies the settings to edit and the
 * language folders, and each Show_Modal refills the controls from those settings before running.
 * Choosing a language loads it into the text catalogue at once and relabels the screens, while
 * only OK copies the choices back into the settings.
 */
#include "app/TFSoftOptions.h"

#include "app/LanguageList.h"
#include "app/MakerPages.h"
#include "app/VersionCheck.h"
#include "common/AppSettings.h"
#include "common/Messages.h"
#include "common/ProductIdentity.h"
#include "common/QtModal.h"
#include "common/QtScreenLook.h"
#include "texts/QtTexts.h"
#include "texts/TextCatalogue.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int Client_Width = 509;
constexpr int Client_Height = 373;
constexpr int Button_Bar_Height = 40;
constexpr int Flag_Width = 48;
constexpr int Flag_Height = 32;

QCheckBox* Make_Check(QWidget* parent, const char* name, int left, int top)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->move(left, top);
    // The box is only placed here; it takes its size from adjustSize once Set_Lang gives it a
    // text.
    return box;
}

// A label that shows its text as a link to `address`, opened by the desktop's handler.
void Show_Link(QLabel* label, const std::string& text, const std::string& address)
{
    // Both parts are escaped, so an ampersand or quote in them stays text inside the anchor.
    label->setText("<a href=\"" + Q(address).toHtmlEscaped() + "\">" + Q(text).toHtmlEscaped() +
                   "</a>");
    label->adjustSize();
}

}  // namespace

TFSoftOptions::TFSoftOptions(QWidget* parent) : QDialog(parent)
{
    const Panel_Screen screen = Start_Panel_Screen(*this, "FSoftOptions", SW_Code);
    QVBoxLayout* layout = screen.panels;
    P_Title = screen.title.panel;
    L_SW_Code = screen.title.code;
    L_SW_Desc = screen.title.desc;
    Build_Pages();
    Build_Buttons();
    // Stretch 1 lets the tabs take the height left over by the title and the button bar.
    layout->addWidget(PC_Options, 1);
    layout->addWidget(P_Button);
    Fix_Client_Size(*this, Qt::Dialog, Client_Width, Client_Height);
    Check_Version = [] { return ::Check_Version(); };
    Set_Lang();
}

void TFSoftOptions::Attach(AppSettings* settings, Language_Folders languages)
{
    // A null settings pointer is allowed: FormShow then leaves the boxes as they are, and OK
    // writes nothing.
    settings_ = settings;
    languages_ = std::move(languages);
}

void TFSoftOptions::Build_Pages()
{
    PC_Options = new QTabWidget(this);
    PC_Options->setObjectName("PC_Options");
    TS_Language = Build_Language_Page();
    TS_Connection = Build_Connection_Page();
    TS_Software = Build_Settings_Page();
    // The tabs start with empty captions. Set_Lang finds each page by indexOf, so the order here
    // does not tie them to text ids.
    for (QWidget* page : {TS_Language, TS_Connection, TS_Software}) PC_Options->addTab(page, QString());
}

namespace {

bool Is_Choosing_Key(QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QWidget* TFSoftOptions::Build_Language_Page()
{
    auto* page = new QWidget;
    page->setObjectName("TS_Language");
    L_Sel_Lang = Make_Label(page, "L_Sel_Lang", 16, 10, Label_Style::Bold_Grey);
    for (int k = 0; k < 6; ++k) {
        // Tiles 0 to 2 fill the left column and 3 to 5 the right. For example, k = 4 gives left
        // 256 and top 80, with its name at x 314, y 89.
        const int left = 16 + (k / 3) * 240, top = 36 + (k % 3) * 44;
        I_L[k] = new QLabel(page);
        I_L[k]->setObjectName(QString("I_L%1").arg(k + 1));
        // A thin frame keeps white flag stripes apart from the white page.
        I_L[k]->setGeometry(left - 1, top - 1, Flag_Width + 2, Flag_Height + 2);
        I_L[k]->setStyleSheet("QLabel { border: 1px solid rgb(192, 192, 192); }");
        L_L[k] = Make_Label(page, ("L_L" + std::to_string(k + 1)).c_str(), left + Flag_Width + 10,
                            top + 9);
        for (QLabel* clickable : {I_L[k], L_L[k]}) {
            clickable->setCursor(Qt::PointingHandCursor);
            // Flag and name both send their events to this dialog's filter, which turns them into
            // LangClick.
            clickable->installEventFilter(this);
        }
        // The name takes the focus, with a dotted frame to show it, and Space or Enter chooses
        // the language as a click does.
        L_L[k]->setFocusPolicy(Qt::StrongFocus);
        L_L[k]->setStyleSheet("QLabel { border: 1px solid transparent; }"
                              "QLabel:focus { border: 1px dotted rgb(128, 128, 128); }");
    }
    Btn_Prev = Make_Button(page, "Btn_Prev", 16, 172, 90, 24);
    Btn_Next = Make_Button(page, "Btn_Next", 395, 172, 90, 24);
    // Tab goes along the rows of tiles, left then right, as the page reads.
    QWidget* previous = L_L[0];
    // The columns are numbered downward, so going row by row means 0, 3, 1, 4, 2, 5.
    for (int k : {3, 1, 4, 2, 5}) {
        setTabOrder(previous, L_L[k]);
        previous = L_L[k];
    }
    setTabOrder(previous, Btn_Prev);
    setTabOrder(Btn_Prev, Btn_Next);
    L_Page_Lang = Make_Label(page, "L_Page_Lang", 220, 177);
    for (QPushButton* b : {Btn_Prev, Btn_Next})
        connect(b, &QPushButton::clicked, this, [this, b] { Btn_NextClick(b); });
    return page;
}

QWidget* TFSoftOptions::Build_Connection_Page()
{
    auto* page = new QWidget;
    page->setObjectName("TS_Connection");
    CB_En_Con = Make_Check(page, "CB_En_Con", 16, 16);
    CB_Update = Make_Check(page, "CB_Update", 16, 44);
    Btn_Check_Update = Make_Button(page, "Btn_Check_Update", 16, 78, 220, 26);
    LL_Check_Update = Make_Label(page, "LL_Check_Update", 16, 116);
    connect(LL_Check_Update, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    for (QCheckBox* box : {CB_En_Con, CB_Update})
        connect(box, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    return page;
}

QWidget* TFSoftOptions::Build_Settings_Page()
{
    auto* page = new QWidget;
    page->setObjectName("TS_Software");
    CB_Soft_Set_Jump_Table = Make_Check(page, "CB_Soft_Set_Jump_Table", 16, 16);
    CB_DoubleClick_Auto_Size = Make_Check(page, "CB_DoubleClick_Auto_Size", 16, 44);
    return page;
}

void TFSoftOptions::Build_Buttons()
{
    P_Button = Make_Panel(this, "P_Button", Button_Bar_Height);
    // The buttons are aligned to the right of the fixed width 509: OK at 273 and Cancel at 391,
    // each 110 wide with 8 px between them.
    Btn_OK = Make_Button(P_Button, "Btn_OK", Client_Width - 236, 6, 110, 28);
    Btn_Cancel = Make_Button(P_Button, "Btn_Cancel", Client_Width - 118, 6, 110, 28);
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFSoftOptions::Set_Lang()
{
    setWindowTitle(Q_Text(300));
    Set_Label_Text(L_SW_Desc, Text(301));
    PC_Options->setTabText(PC_Options->indexOf(TS_Language), Q_Text(302));
    PC_Options->setTabText(PC_Options->indexOf(TS_Connection), Q_Text(303));
    PC_Options->setTabText(PC_Options->indexOf(TS_Software), Q_Text(319));
    Btn_Prev->setText(Q_Text(307));
    Btn_Next->setText(Q_Text(308));
    const struct {
        QCheckBox* box;
        int text;
    } boxes[] = {{CB_En_Con, 309}, {CB_Update, 310}, {CB_Soft_Set_Jump_Table, 320},
                 {CB_DoubleClick_Auto_Size, 321}};
    for (const auto& b : boxes) {
        b.box->setText(Q_Text(b.text));
        b.box->adjustSize();
    }
    Btn_Check_Update->setText(Q_Text(311));
    Btn_OK->setText(Q_Text(312));
    Btn_Cancel->setText(Q_Text(313));
    // Only the prompt is set here; Set_Selected_Language appends the language name when the dialog
    // is filled.
    Set_Label_Text(L_Sel_Lang, Text(304));
    // This is a placeholder page line; Update_Lang_Page writes the real page and count on every
    // showing.
    Set_Label_Text(L_Page_Lang, Text(305) + "1" + Text(306) + "1");
}

void TFSoftOptions::FormShow()
{
    // The language is taken afresh at each showing, so a language chosen and then cancelled is not
    // remembered here.
    Language_In_Use = settings_ ? settings_->Language_Name : std::string();
    SL_Languages = Create_Lang_List(languages_);
    Update_Lang_Page(1);
    LL_Check_Update->hide();
    PC_Options->setCurrentWidget(TS_Language);
    if (settings_) {
        CB_En_Con->setChecked(settings_->enable_internet);
        CB_Update->setChecked(settings_->enable_update);
        CB_Soft_Set_Jump_Table->setChecked(settings_->enable_jump_field_tables);
        CB_DoubleClick_Auto_Size->setChecked(settings_->Double_Click_Auto_Size);
    }
    // Called explicitly because setChecked emits toggled only when the state changes, so the
    // enables would otherwise keep their last state.
    Update_CheckBox();
    Centre_On_Screen(*this);
}

int TFSoftOptions::Show_Modal()
{
    FormShow();
    return Run_Modal(*this);
}

void TFSoftOptions::Set_Selected_Language() { Set_Label_Text(L_Sel_Lang, Text(304) + Language_In_Use); }

void TFSoftOptions::Update_Lang_Page(int Num_Page)
{
    Show_Page = Num_Page;
    // Pages are counted over the whole list, and Lang_Page then gives the names for this page, of
    // which at most six are used.
    const int pages = Lang_Page_Count(SL_Languages.size());
    Set_Selected_Language();
    Set_Label_Text(L_Page_Lang,
                   Text(305) + std::to_string(Num_Page) + Text(306) + std::to_string(pages));
    // Prev hides on page 1 and Next on the last page, so on page 2 of 3 both show.
    Btn_Prev->setVisible(Num_Page != 1);
    Btn_Next->setVisible(Num_Page < pages);  // without any language there is no next page either
    const std::vector<std::string> shown = Lang_Page(SL_Languages, Num_Page);
    for (int k = 0; k < 6; ++k) {
        // Tiles past the names of this page are hidden, so a last page with two languages shows
        // two tiles.
        const bool on = k < static_cast<int>(shown.size());
        I_L[k]->setVisible(on);
        L_L[k]->setVisible(on);
        if (on) Show_Tile(k, shown[k]);
    }
}

// A flag that is missing or no readable image leaves the tile with its name alone.
void TFSoftOptions::Show_Tile(int k, const std::string& file_name)
{
    const std::string name = Lang_Name(file_name);
    Set_Label_Text(L_L[k], name);
    QPixmap flag;
    const std::string path = Flag_For(languages_, name);
    // With no path nothing is loaded, the flag stays null, and setPixmap clears any flag left from
    // an earlier page.
    if (!path.empty()) flag.load(Q(path));
    // The aspect is kept within 48 x 32: a 96 x 64 flag becomes 48 x 32, and a 60 x 30 one becomes
    // 48 x 24.
    if (!flag.isNull()) flag = flag.scaled(Flag_Width, Flag_Height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    I_L[k]->setPixmap(flag);
}

void TFSoftOptions::Btn_NextClick(QObject* sender)
{
    const int pages = Lang_Page_Count(SL_Languages.size());
    // Both moves are clamped to 1..pages, so an extra click cannot leave the range.
    if (sender == Btn_Next && Show_Page < pages) ++Show_Page;
    if (sender == Btn_Prev && Show_Page > 1) --Show_Page;
    Update_Lang_Page(Show_Page);
}

void TFSoftOptions::LangClick(int tile)
{
    // Tile numbers are 1-based: on page 2, tile 3 gives index Tiles_Per_Page + 2, and an index
    // past the list is ignored.
    const size_t index = static_cast<size_t>((Show_Page - 1) * Tiles_Per_Page + tile - 1);
    if (index >= SL_Languages.size()) return;
    const std::string name = Lang_Name(SL_Languages[index]);
    // Declining the question leaves both the catalogue and Language_In_Use unchanged.
    if (!App_Messages().Confirm(Text(316) + Language_In_Use + Text(317) + name + Text(318))) return;
    Language_In_Use = name;
    // The catalogue follows the chosen language now; the setting only with OK.
    std::string language = name;
    Load_Language(Texts(), languages_, language);
    Change_Language();
    Update_Lang_Page(Show_Page);  // the page line too, which the new texts reset
}

void TFSoftOptions::Update_CheckBox()
{
    // Update follows the connection box only. A disabled update box keeps its tick, and OK stores
    // that tick as it is.
    CB_Update->setEnabled(CB_En_Con->isChecked());
    // The manual check needs the update box both enabled and ticked.
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

void TFSoftOptions::Btn_Check_UpdateClick()
{
    // A newer version shows text 314 as a link to the download page; otherwise text 315 appears as
    // plain text.
    if (Check_Version())
        Show_Link(LL_Check_Update, Text(314), Download_Page_Address());
    else
        Set_Label_Text(LL_Check_Update, Text(315));
    LL_Check_Update->show();
}

void TFSoftOptions::Btn_OKClick()
{
    if (settings_) {
        // Language_In_Use differs from the stored language only after a confirmed LangClick during
        // this showing.
        settings_->Language_Name = Language_In_Use;
        settings_->enable_internet = CB_En_Con->isChecked();
        settings_->enable_update = CB_Update->isChecked();
        settings_->enable_jump_field_tables = CB_Soft_Set_Jump_Table->isChecked();
        settings_->Double_Click_Auto_Size = CB_DoubleClick_Auto_Size->isChecked();
    }
    // Accepted tells the main screen to save the settings and reapply its timer.
    accept();
}

bool TFSoftOptions::eventFilter(QObject* watched, QEvent* event)
{
    // A mouse release, or Space, Return or Enter, on a flag or name chooses that tile, and the
    // event is consumed. Key presses arrive only on names, since only they take focus.
    if (event->type() == QEvent::MouseButtonRelease || Is_Choosing_Key(event))
        for (int k = 0; k < 6; ++k)
            if (watched == I_L[k] || watched == L_L[k]) {
                LangClick(k + 1);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}
