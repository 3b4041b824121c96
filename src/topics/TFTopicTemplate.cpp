/*
 * Builds a dialog that shows one text in a multi-line field above a keyword legend, split
 * vertically, with OK and Cancel closing it as accepted or rejected. The caller sets TopicTemplate
 * and the field's text, then Show_Modal runs FormShow, which refreshes the captions from that
 * flag, resets the keyword row and focuses the field, before the modal loop starts; the caller
 * reads the field back afterwards.
 */
#include "topics/TFTopicTemplate.h"

#include "common/ProductIdentity.h"
#include "common/QtModal.h"
#include "common/QtScreenLook.h"
#include "texts/QtTexts.h"
#include "texts/TextCatalogue.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int Client_Width = 635;
constexpr int Client_Height = 396;
constexpr int Legend_Height = 108;
constexpr int Button_Bar_Height = 40;

}  // namespace

TFTopicTemplate::TFTopicTemplate(QWidget* parent) : QDialog(parent)
{
    const Panel_Screen screen = Start_Panel_Screen(*this, "FTopicTemplate", SW_Code);
    QVBoxLayout* layout = screen.panels;
    P_Title = screen.title.panel;
    L_SW_Code = screen.title.code;
    L_SW_Desc = screen.title.desc;
    // Keeps only the title bar and the close button, dropping the other frame buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    RE_TopicTemplate = new QPlainTextEdit;
    RE_TopicTemplate->setObjectName("RE_TopicTemplate");
    Build_Legend();
    Splitter = new QSplitter(Qt::Vertical);
    Splitter->setObjectName("Splitter");
    Splitter->addWidget(RE_TopicTemplate);
    Splitter->addWidget(P_Legend);
    // Neither pane can be dragged shut, and spare height on a resize goes to the text field.
    Splitter->setChildrenCollapsible(false);
    Splitter->setStretchFactor(0, 1);
    Build_Buttons();
    layout->addWidget(Splitter, 1);
    layout->addWidget(P_Button);
    resize(Client_Width, Client_Height);
    // The field gets what is left of the 396-pixel height after the title strip, the 108-pixel
    // legend and the 40-pixel button bar.
    Splitter->setSizes({Client_Height - Title_Strip_Height - Legend_Height - Button_Bar_Height,
                        Legend_Height});
    Centre_On_Screen(*this);
    Set_Lang();
}

void TFTopicTemplate::Build_Legend()
{
    P_Legend = new QWidget;
    P_Legend->setObjectName("P_Legend");
    P_Legend->setMinimumHeight(Legend_Height);
    auto* layout = new QVBoxLayout(P_Legend);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(4);
    L_List_Keywords = new QLabel;
    L_List_Keywords->setObjectName("L_List_Keywords");
    ASG_Keywords = new QTableWidget(1, 2);
    ASG_Keywords->setObjectName("ASG_Keywords");
    ASG_Keywords->verticalHeader()->hide();
    ASG_Keywords->setColumnWidth(0, 200);
    ASG_Keywords->setColumnWidth(1, 380);
    ASG_Keywords->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(L_List_Keywords);
    layout->addWidget(ASG_Keywords, 1);
}

void TFTopicTemplate::Build_Buttons()
{
    P_Button = Make_Panel(this, "P_Button", Button_Bar_Height);
    // The same 110 by 28 buttons and 8-pixel gap as the topic editor, so Cancel sits at 8 + 110 +
    // 8 = 126.
    Btn_OK = Make_Button(P_Button, "Btn_OK", 8, 6, 110, 28);
    Btn_Cancel = Make_Button(P_Button, "Btn_Cancel", 126, 6, 110, 28);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFTopicTemplate::Apply_Captions()
{
    // Both calls choose by TopicTemplate, so Set_Lang and every FormShow follow the flag as it
    // stands at that moment.
    setWindowTitle(Q_Text(TopicTemplate ? 1701 : 1700));
    Set_Label_Text(L_SW_Desc, Text(TopicTemplate ? 1703 : 1702));
}

void TFTopicTemplate::Set_Lang()
{
    Apply_Captions();
    L_List_Keywords->setText(Q_Text(1704));
    ASG_Keywords->setHorizontalHeaderLabels({Q_Text(1705), Q_Text(1706)});
    Btn_OK->setText(Q_Text(1707));
    Btn_Cancel->setText(Q_Text(1708));
}

void TFTopicTemplate::Laod_Keywords()
{
    // This product offers no keyword list: one empty row, the keyword cell open to typing and its
    // description read-only.
    ASG_Keywords->setRowCount(1);
    // New items replace the row's cells on each showing, so text typed into the keyword cell at an
    // earlier showing is not carried over.
    auto* keyword = new QTableWidgetItem;
    auto* description = new QTableWidgetItem;
    description->setFlags(description->flags() & ~Qt::ItemIsEditable);
    ASG_Keywords->setItem(0, 0, keyword);
    ASG_Keywords->setItem(0, 1, description);
}

void TFTopicTemplate::FormShow()
{
    Apply_Captions();
    Laod_Keywords();
    RE_TopicTemplate->setFocus();
}

int TFTopicTemplate::Show_Modal()
{
    FormShow();
    return Run_Modal(*this);
}
