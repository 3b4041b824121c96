/*
 * Lists the project folders found in the workspace's projects folder and lets the user pick one,
 * by selection plus OK, by a double click or by Return. Each showing reloads the list and
 * preselects the active project, or the first entry when none matches. The current row feeds
 * Name_Conf through ListBox1Click. The list and buttons follow the window as it is resized.
 */
#include "app/TFOpenConf.h"

#include "app/ProjectFolders.h"
#include "common/ProductIdentity.h"
#include "common/ProjectWorkspace.h"
#include "common/QtModal.h"
#include "common/QtScreenLook.h"
#include "texts/TextCatalogue.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// Distances kept to the window's edges while it is resized.
constexpr int List_Left = 16, List_Top = 94, List_Right_Gap = 26, List_Bottom_Gap = 8;
// These are gaps from the window's right edge, taken from the starting width of 377: OK at 123
// leaves 254 and Cancel at 241 leaves 136, so widening to 477 moves OK to 223.
constexpr int OK_Right_Gap = 377 - 123, Cancel_Right_Gap = 377 - 241;
}  // namespace

TFOpenConf::TFOpenConf()
{
    setObjectName("FOpenConf");
    Apply_Screen_Look(*this);
    resize(377, 351);
    P_Title = Make_Panel(this, "P_Title", 69);
    L_SW_Code = Make_Label(P_Title, "L_SW_Code", 16, 8, Label_Style::Code);
    L_SW_Desc = Make_Label(P_Title, "L_SW_Desc", 16, 42, Label_Style::Bold_Grey);
    Label1 = Make_Label(this, "Label1", 16, 70);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    P_Button = Make_Panel(this, "P_Button", 40);
    Btn_OK = Make_Button(P_Button, "Btn_OK", 123, 6, 110, 28);
    Btn_Cancel = Make_Button(P_Button, "Btn_Cancel", 241, 6, 110, 28);
    Place_Controls();
    Centre_On_Screen(*this);

    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFOpenConf::ListBox1Click);
    // Return on an entry or a double click opens the project, as OK does.
    connect(ListBox1, &QListWidget::itemActivated, this, [this] { Btn_OK->click(); });
    Set_Label_Text(L_SW_Code, SW_Code);
    Set_Lang();
}

void TFOpenConf::Set_Lang()
{
    setWindowTitle(QString::fromStdString(Text(200)));
    Set_Label_Text(L_SW_Desc, Text(201));
    Set_Label_Text(Label1, Text(202));
    ListBox1->setToolTip(QString::fromStdString(Text(205)));
    Btn_OK->setText(QString::fromStdString(Text(203)));
    Btn_OK->setToolTip(QString::fromStdString(Text(206)));
    Btn_Cancel->setText(QString::fromStdString(Text(204)));
    Btn_Cancel->setToolTip(QString::fromStdString(Text(207)));
}

int TFOpenConf::Show_Modal() { return Run_Modal(*this); }

void TFOpenConf::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFOpenConf::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Place_Controls();
}

void TFOpenConf::Place_Controls()
{
    Place_Panels(this, P_Title, P_Button);
    // At the starting width of 377 the list is 377 - 16 - 26 = 335 wide. Its height fills the
    // space from y 94 down to 8 px above the button panel.
    ListBox1->setGeometry(List_Left, List_Top, width() - List_Left - List_Right_Gap,
                          height() - P_Button->height() - List_Bottom_Gap - List_Top);
    Btn_OK->move(width() - OK_Right_Gap, Btn_OK->y());
    Btn_Cancel->move(width() - Cancel_Right_Gap, Btn_Cancel->y());
}

void TFOpenConf::Load_Existing_Configuration() { SL = List_Projects(Workspace().Projects_Dir); }

void TFOpenConf::FormShow()
{
    Load_Existing_Configuration();
    ListBox1->clear();
    for (const std::string& name : SL) ListBox1->addItem(QString::fromStdString(name));
    // Cleared before the row is set so that no old name survives an empty list. After clear() the
    // current row is -1, so setting a row of 0 or more reports a change and fills the name again.
    Name_Conf.clear();
    const ProjectWorkspace& ws = Workspace();
    int found = Active_Project_Entry(SL, Project_Name_Of(ws.Projects_Dir, ws.Active_Project_Dir));
    // When there are entries but no match, the selection falls back to row 0. An empty list keeps
    // -1, so nothing is selected and Name_Conf stays empty.
    if (found < 0 && !SL.empty()) found = 0;
    ListBox1->setCurrentRow(found);
}

void TFOpenConf::ListBox1Click(int row)
{
    // Row -1, reported when the list is cleared, is outside the range and leaves Name_Conf as it
    // was.
    if (row >= 0 && row < static_cast<int>(SL.size())) Name_Conf = SL[row];
}
