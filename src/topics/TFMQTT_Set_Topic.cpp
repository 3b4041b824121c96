/*
 * Builds a dialog with one tab per topic table, each holding an editable grid whose model reads
 * editor_'s table and sends cell edits back through editor_.Edit_Cell. Buttons call the matching
 * editor_ method with the grid's current row and, when it reports a change, repaint the table's
 * rows. FormShow must run before use: it opens both files, rebinds the models to the tables just
 * read and leaves only the tab of the shown direction visible. Attach supplies the template dialog
 * and the settings the grid callbacks read when they fire.
 */
#include "topics/TFMQTT_Set_Topic.h"

#include "common/AppSettings.h"
#include "common/FileError.h"
#include "common/Messages.h"
#include "common/ProductIdentity.h"
#include "common/QtEditTable.h"
#include "common/QtModal.h"
#include "common/QtScreenLook.h"
#include "common/QtTableKeys.h"
#include "common/QtTableModel.h"
#include "texts/QtTexts.h"
#include "texts/TextCatalogue.h"
#include "topics/TFTopicTemplate.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int Client_Width = 1100;
constexpr int Client_Height = 337;
constexpr int Button_Bar_Height = 40;
constexpr int Button_Width = 110;
constexpr int Button_Height = 28;
constexpr int Button_Gap = 8;

// Starting widths of the shown columns; Mnemonic, the last, takes what is left.
const int Publish_Widths[] = {0, 230, 62, 45, 75, 70, 62, 0, 0, 130, 68, 58, 62, 65, 0, 0, 0, 110};
const int Subscribe_Widths[] = {0, 330, 0, 45, 80, 75, 70, 0, 0, 0, 0, 200, 0, 0, 230};

}  // namespace

// Build_Pages and Build_Buttons must come before Set_Lang, which writes into the tabs, buttons and
// both models they create.
TFMQTT_Set_Topic::TFMQTT_Set_Topic(QWidget* parent) : QDialog(parent)
{
    const Panel_Screen screen = Start_Panel_Screen(*this, "FMQTT_Set_Topic", SW_Code);
    QVBoxLayout* layout = screen.panels;
    P_Title = screen.title.panel;
    L_SW_Code = screen.title.code;
    L_SW_Desc = screen.title.desc;
    Build_Pages();
    Build_Buttons();
    layout->addWidget(PC_MQTT, 1);
    layout->addWidget(P_Button);
    resize(Client_Width, Client_Height);
    Centre_On_Screen(*this);
    Set_Lang();
}

// The tables live in editor_, which goes before QWidget deletes the children: the views that
// read them must go first.
TFMQTT_Set_Topic::~TFMQTT_Set_Topic() { delete PC_MQTT; }

void TFMQTT_Set_Topic::Attach(TFTopicTemplate* topic_template, const AppSettings* settings)
{
    topic_template_ = topic_template;
    settings_ = settings;
}


void TFMQTT_Set_Topic::Build_Pages()
{
    PC_MQTT = new QTabWidget(this);
    PC_MQTT->setObjectName("PC_MQTT");
    // Each entry holds references to the member pointers, so the loop stores the new page, grid
    // and model straight into the members.
    const struct {
        Topic_Table which;
        const char* page;
        const char* grid;
        QWidget*& page_widget;
        QtEditTable*& grid_widget;
        QtTableModel*& model;
    } pages[] = {
        {Topic_Table::Publish, "TS_MQTT_Publish", "ACG_Pub", TS_MQTT_Publish, ACG_Pub, pub_model_},
        {Topic_Table::Subscribe, "TS_MQTT_Subscribe", "ACG_Sub", TS_MQTT_Subscribe, ACG_Sub,
         sub_model_},
    };
    for (const auto& p : pages) {
        p.page_widget = new QWidget;
        p.page_widget->setObjectName(p.page);
        auto* layout = new QVBoxLayout(p.page_widget);
        layout->setContentsMargins(0, 0, 0, 0);
        p.grid_widget = Build_Grid(p.which, p.model);
        p.grid_widget->setObjectName(p.grid);
        layout->addWidget(p.grid_widget);
        PC_MQTT->addTab(p.page_widget, QString());
    }
}

QtEditTable* TFMQTT_Set_Topic::Build_Grid(Topic_Table which, QtTableModel*& model)
{
    auto* grid = new QtEditTable;
    // The grid is the model's Qt parent and deletes it; an edit typed into a cell reaches the
    // table only through editor_.Edit_Cell.
    model = new QtTableModel(
        editor_.Table_Of(which),
        [this](int col, int row, std::string text) {
            editor_.Edit_Cell(col, row, std::move(text));
        },
        grid);
    grid->Set_Model(model);
    grid->Apply_Columns();
    // Column 0 is skipped and a zero width keeps the grid's default, so in the publish table
    // column 1 starts at 230 while column 7 keeps its own width.
    const int* widths = which == Topic_Table::Publish ? Publish_Widths : Subscribe_Widths;
    for (int c = 1; c < editor_.Table_Of(which).Columns(); ++c)
        if (widths[c]) grid->setColumnWidth(c, widths[c]);
    grid->horizontalHeader()->setStretchLastSection(true);
    // These read settings_ when called, so an Attach made later still counts; without settings
    // both stay off.
    grid->Jump_Enabled = [this] { return settings_ && settings_->enable_jump_field_tables; };
    grid->Auto_Size_Enabled = [this] { return settings_ && settings_->Double_Click_Auto_Size; };
    grid->Cell_Double_Click = [this, which](Cell_Pos at) {
        // Only the template column opens the dialog and counts as handled; other columns return
        // false.
        if (at.col != Column_Numbers(which).template_col) return false;
        Show_Form_Topic(which, at.row, at.col);
        return true;
    };
    // The lambda fetches the table on every key instead of keeping one reference.
    Connect_Table_Keys(grid, editor_.Editing(), [this, which]() -> Table& {
        return editor_.Table_Of(which);
    });
    return grid;
}

void TFMQTT_Set_Topic::Build_Buttons()
{
    P_Button = Make_Panel(this, "P_Button", Button_Bar_Height);
    const struct {
        const char* name;
        QPushButton*& button;
        void (TFMQTT_Set_Topic::*click)();
    } buttons[] = {
        {"Btn_OK", Btn_OK, &TFMQTT_Set_Topic::Btn_OKClick},
        {"Btn_Cancel", Btn_Cancel, nullptr},
        {"Btn_DelRow", Btn_DelRow, &TFMQTT_Set_Topic::Btn_DelRowClick},
        {"Btn_InsRow", Btn_InsRow, &TFMQTT_Set_Topic::Btn_InsRowClick},
        {"Btn_CopyRow", Btn_CopyRow, &TFMQTT_Set_Topic::Btn_CopyRowClick},
        {"Btn_PasteRow", Btn_PasteRow, &TFMQTT_Set_Topic::Btn_PasteRowClick},
    };
    // Buttons sit 118 pixels apart from x 8: OK at 8, Cancel at 126, Del Row at 244, and so on.
    int left = Button_Gap;
    for (const auto& b : buttons) {
        b.button = Make_Button(P_Button, b.name, left, 6, Button_Width, Button_Height);
        // An entry without a handler, Cancel, closes the dialog as rejected.
        if (b.click)
            connect(b.button, &QPushButton::clicked, this, b.click);
        else
            connect(b.button, &QPushButton::clicked, this, &QDialog::reject);
        left += Button_Width + Button_Gap;
    }
}

void TFMQTT_Set_Topic::Set_Lang()
{
    setWindowTitle(Q_Text(700));
    Set_Label_Text(L_SW_Desc, Text(701));
    const struct {
        QPushButton* button;
        int caption, hint;
    } buttons[] = {{Btn_OK, 702, 708},     {Btn_Cancel, 703, 709},  {Btn_DelRow, 704, 710},
                   {Btn_InsRow, 705, 711}, {Btn_CopyRow, 706, 712}, {Btn_PasteRow, 707, 713}};
    for (const auto& b : buttons) {
        b.button->setText(Q_Text(b.caption));
        b.button->setToolTip(Q_Text(b.hint));
    }
    PC_MQTT->setTabText(PC_MQTT->indexOf(TS_MQTT_Publish), Q_Text(733));
    PC_MQTT->setTabText(PC_MQTT->indexOf(TS_MQTT_Subscribe), Q_Text(734));
    // editor_ switches language first, so the hints and headers the models then re-read are
    // already in the new language.
    editor_.Set_Lang();
    pub_model_->Set_Hints(editor_.Hints(Topic_Table::Publish));
    sub_model_->Set_Hints(editor_.Hints(Topic_Table::Subscribe));
    pub_model_->Headers_Changed();
    sub_model_->Headers_Changed();
}

bool TFMQTT_Set_Topic::FormShow(const std::string& pargen_path, const std::string& topics_path)
{
    try {
        editor_.Open(pargen_path, topics_path);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());
        return false;
    }
    // Open may have refilled the tables, so both models are rebound before anything is shown.
    pub_model_->Set_Table(editor_.Pub);
    sub_model_->Set_Table(editor_.Sub);
    const bool subscribe = editor_.Shown() == Topic_Table::Subscribe;
    // Only one tab is visible at a time; the current cell then starts at column 1, row 1.
    PC_MQTT->setTabVisible(PC_MQTT->indexOf(TS_MQTT_Publish), !subscribe);
    PC_MQTT->setTabVisible(PC_MQTT->indexOf(TS_MQTT_Subscribe), subscribe);
    PC_MQTT->setCurrentWidget(subscribe ? TS_MQTT_Subscribe : TS_MQTT_Publish);
    Active_Grid()->Set_Current({1, 1});
    Active_Grid()->setFocus();
    if (std::optional<std::string> warning = editor_.Opening_Warning())
        App_Messages().Warning(*warning);
    return true;
}

int TFMQTT_Set_Topic::Show_Modal(const std::string& pargen_path, const std::string& topics_path)
{
    // A failed load returns Rejected without entering the modal loop.
    if (!FormShow(pargen_path, topics_path)) return QDialog::Rejected;
    return Run_Modal(*this);
}

QtEditTable* TFMQTT_Set_Topic::Active_Grid() const
{
    return editor_.Shown() == Topic_Table::Publish ? ACG_Pub : ACG_Sub;
}

void TFMQTT_Set_Topic::Refresh()
{
    QtTableModel* model = Active_Grid()->Model();
    // Repaints rows 1 to Rows() - 1: a table of 11 rows repaints 1..10.
    model->Rows_Changed(1, editor_.Active().Rows() - 1);
}

void TFMQTT_Set_Topic::Btn_OKClick()
{
    // When Save fails the dialog stays open.
    if (editor_.Save()) accept();
}

void TFMQTT_Set_Topic::Btn_DelRowClick()
{
    // Delete, insert and paste repaint only when editor_ reports a change; copy leaves the table
    // as it is and repaints nothing.
    if (editor_.Btn_DelRowClick(Active_Grid()->Current().row)) Refresh();
}

void TFMQTT_Set_Topic::Btn_InsRowClick()
{
    if (editor_.Btn_InsRowClick(Active_Grid()->Current().row)) Refresh();
}

void TFMQTT_Set_Topic::Btn_CopyRowClick()
{
    editor_.Btn_CopyRowClick(Active_Grid()->Current().row);
}

void TFMQTT_Set_Topic::Btn_PasteRowClick()
{
    if (editor_.Btn_PasteRowClick(Active_Grid()->Current().row)) Refresh();
}

void TFMQTT_Set_Topic::Show_Form_Topic(Topic_Table which, int row, int col)
{
    // Without an attached template dialog a double click does nothing.
    if (!topic_template_) return;
    TFTopicTemplate& dialog = *topic_template_;
    dialog.TopicTemplate = col == Column_Numbers(which).template_col;
    dialog.Working_Mode = editor_.Working_Mode;
    dialog.Pub_Sub = which == Topic_Table::Publish ? 0 : 1;
    dialog.RE_TopicTemplate->clear();
    dialog.RE_TopicTemplate->setPlainText(QString::fromStdString(editor_.Active().Cell(col, row)));
    // The field hands back line feeds only: an untouched text keeps its own line breaks.
    const QString shown = dialog.RE_TopicTemplate->toPlainText();
    if (dialog.Show_Modal() != QDialog::Accepted) return;
    const QString text = dialog.RE_TopicTemplate->toPlainText();
    // Cancel or an unchanged text leaves the cell alone; otherwise the edit goes through
    // editor_.Edit_Cell like a typed one and only that row is repainted.
    if (text == shown) return;
    editor_.Edit_Cell(col, row, text.toStdString());
    Active_Grid()->Model()->Rows_Changed(row, row);
}
