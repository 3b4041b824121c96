/*
 * Asks for a project name and, on OK or on Return in the field, creates that folder under the
 * workspace's projects folder and makes it the active project. A failed creation shows the message
 * that matches the result and leaves the dialog open for another name; only success accepts. The
 * field is emptied and focused each time the dialog is shown, through showEvent.
 */
#include "app/TFNew_Project.h"

#include "app/ProjectFolders.h"
#include "common/Messages.h"
#include "common/ProductIdentity.h"
#include "common/ProjectWorkspace.h"
#include "common/QtModal.h"
#include "common/QtScreenLook.h"
#include "texts/TextCatalogue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFNew_Project::TFNew_Project()
{
    setObjectName("FNew_Project");
    Apply_Screen_Look(*this);
    Fix_Client_Size(*this, Qt::Dialog, 331, 162);
    P_Title = Make_Panel(this, "P_Title", 69);
    L_SW_Code = Make_Label(P_Title, "L_SW_Code", 16, 8, Label_Style::Code);
    L_SW_Desc = Make_Label(P_Title, "L_SW_Desc", 16, 42, Label_Style::Bold_Grey);
    Label1 = Make_Label(this, "Label1", 16, 70);
    E_New_Proj = new QLineEdit(this);
    E_New_Proj->setObjectName("E_New_Proj");
    E_New_Proj->setGeometry(16, 94, 297, 21);
    P_Button = Make_Panel(this, "P_Button", 40);
    Btn_OK = Make_Button(P_Button, "Btn_OK", 85, 6, 110, 28);
    Btn_Cancel = Make_Button(P_Button, "Btn_Cancel", 203, 6, 110, 28);
    Place_Panels(this, P_Title, P_Button);
    Centre_On_Screen(*this);

    connect(Btn_OK, &QPushButton::clicked, this, &TFNew_Project::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(E_New_Proj, &QLineEdit::returnPressed, this, &TFNew_Project::Btn_OKClick);
    Set_Label_Text(L_SW_Code, SW_Code);
    // Set_Lang stands apart from the layout so that a later language change can run it again on
    // the dialog already made.
    Set_Lang();
}

void TFNew_Project::Set_Lang()
{
    setWindowTitle(QString::fromStdString(Text(100)));
    Set_Label_Text(L_SW_Desc, Text(101));
    Set_Label_Text(Label1, Text(102));
    E_New_Proj->setToolTip(QString::fromStdString(Text(108)));
    Btn_OK->setText(QString::fromStdString(Text(103)));
    Btn_OK->setToolTip(QString::fromStdString(Text(109)));
    Btn_Cancel->setText(QString::fromStdString(Text(104)));
    Btn_Cancel->setToolTip(QString::fromStdString(Text(110)));
}

int TFNew_Project::Show_Modal() { return Run_Modal(*this); }

void TFNew_Project::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFNew_Project::FormShow()
{
    E_New_Proj->clear();
    E_New_Proj->setFocus();
}

void TFNew_Project::Btn_OKClick()
{
    std::string name = E_New_Proj->text().toStdString();
    // Any result but Created is turned into a text id by Message_Id and shown, and the typed name
    // stays in the field.
    New_Project_Result result = Create_Project_Folder(Workspace().Projects_Dir, name);
    if (result != New_Project_Result::Created) {
        App_Messages().Error(Text(Message_Id(result)));
        return;
    }
    // Activation comes before accept(), so a caller that sees Accepted finds the new project
    // already active.
    Activate_Project(Workspace(), name);
    accept();
}
