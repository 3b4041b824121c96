/*
 * Shows a fixed-size About dialog with four caption and value lines (the product's description,
 * code and version, and a document code), a logo, a web-address link and an OK button that
 * accepts. The logo has no click signal of its own, so the dialog filters its events. The link
 * label reports through linkActivated. Both end in Open_Home_Page.
 */
#include "app/TFAbout.h"

#include "app/MakerPages.h"
#include "common/ProductIdentity.h"
#include "common/QtModal.h"
#include "common/QtScreenLook.h"

#include <QDesktopServices>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {
constexpr int Caption_Left = 104, Value_Left = 232;

// Caption and value share the row `top`, at x 104 and 232. The value label's object name is the
// caption's name plus "_Value", for example L_Code_Value.
void Add_Line(QWidget* parent, const char* name, int top, const std::string& caption,
              const std::string& value)
{
    Set_Label_Text(Make_Label(parent, name, Caption_Left, top, Label_Style::Bold_Grey), caption);
    std::string value_name = std::string(name) + "_Value";
    Set_Label_Text(Make_Label(parent, value_name.c_str(), Value_Left, top), value);
}
}  // namespace

TFAbout::TFAbout()
{
    setObjectName("FAbout");
    setWindowTitle("About...");
    Apply_Screen_Look(*this);
    Fix_Client_Size(*this, Qt::Dialog, 425, 148);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(16, 16, 72, 72);
    Image1->setPixmap(Screen_Icon("logo.svg").pixmap(72, 72));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);

    Add_Line(this, "L_Software", 14, "Software Quorvex ", SW_Desc);
    Add_Line(this, "L_Code", 36, "Software Code : ", SW_Code);
    Add_Line(this, "L_Version", 58, "Version :", SW_Version);
    Add_Line(this, "L_Document", 80, "Document Code :", "DOC5210");

    LL_Web = Make_Label(this, "LL_Web", Caption_Left, 114);
    Set_Label_Text(LL_Web, "<a href=\"home\">" + Maker_Address_Shown() + "</a>");
    LL_Web->setCursor(Qt::PointingHandCursor);
    connect(LL_Web, &QLabel::linkActivated, this, &TFAbout::Open_Home_Page);

    Btn_OK = Make_Button(this, "Btn_OK", 329, 108, 80, 28);
    Btn_OK->setText("OK");
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    Centre_On_Screen(*this);
}

int TFAbout::Show_Modal() { return Run_Modal(*this); }

void TFAbout::Open_Home_Page()
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(Home_Page_Address())));
}

bool TFAbout::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on to QDialog, so the release is not consumed.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) Open_Home_Page();
    return QDialog::eventFilter(watched, event);
}
