/*
 * Builds the Qt dialog around a Dmx_Editor. Its QtTableModel shows editor_.Values and sends each
 * edit through the editor's shared Table_Editing, so edits join the undo history. Construction
 * builds the table before the buttons and ends with Set_Lang, which needs both. FormShow loads the
 * files, Show_Modal adds the modal loop, and OK closes the dialog only after the editor has saved.
 */
#include "dmx/TFDMXDefVal.h"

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

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Label_Width = 100;
constexpr int Value_Width = 100;
constexpr int Mnemonic_Width = 250;
// Room for the three columns, the scroll bar and the frame.
constexpr int Client_Width = Label_Width + Value_Width + Mnemonic_Width + 20;
constexpr int Client_Height = 560;
constexpr int Button_Bar_Height = 40;

}  // namespace

TFDMXDefVal::TFDMXDefVal(QWidget* parent) : QDialog(parent)
{
    // Start_Panel_Screen supplies the vertical layout and the title widgets that the dialog keeps
    // as members.
    const Panel_Screen screen = Start_Panel_Screen(*this, "FDMXDefVal", SW_Code);
    QVBoxLayout* layout = screen.panels;
    P_Title = screen.title.panel;
    L_SW_Code = screen.title.code;
    L_SW_Desc = screen.title.desc;
    Build_Table();
    Build_Buttons();
    // Stretch 1 gives the table all the extra height, and the button bar keeps its fixed height.
    layout->addWidget(ACG_DMX_Def_Val, 1);
    layout->addWidget(P_Button);
    resize(Client_Width, Client_Height);
    Centre_On_Screen(*this);
    // This call comes last because it sets texts on the buttons and hints on model_, which must
    // exist by then.
    Set_Lang();
}

// The table lives in editor_, which goes before QWidget deletes the children: the view that
// reads it must go first.
TFDMXDefVal::~TFDMXDefVal() { delete ACG_DMX_Def_Val; }

void TFDMXDefVal::Build_Table()
{
    ACG_DMX_Def_Val = new QtEditTable(this);
    ACG_DMX_Def_Val->setObjectName("ACG_DMX_Def_Val");
    // The model is parented to the table widget, so it is deleted along with the table in the
    // destructor.
    model_ = new QtTableModel(
        editor_.Values,
        [this](int col, int row, std::string text) {
            // Edits go through Table_Editing rather than straight into the cell, so they can be
            // undone.
            editor_.Editing().Edit_Cell(editor_.Values, col, row, std::move(text));
        },
        ACG_DMX_Def_Val);
    ACG_DMX_Def_Val->Set_Model(model_);
    ACG_DMX_Def_Val->Apply_Columns();
    ACG_DMX_Def_Val->verticalHeader()->setFixedWidth(Label_Width);
    ACG_DMX_Def_Val->setColumnWidth(DMX_Value_Col, Value_Width);
    ACG_DMX_Def_Val->setColumnWidth(DMX_Mnemonic_Col, Mnemonic_Width);
    // Both lambdas read settings_ each time they are called, so Attach after construction still
    // takes effect. With no settings attached, both conveniences stay off.
    ACG_DMX_Def_Val->Jump_Enabled = [this] {
        return settings_ && settings_->enable_jump_field_tables;
    };
    ACG_DMX_Def_Val->Auto_Size_Enabled = [this] {
        return settings_ && settings_->Double_Click_Auto_Size;
    };
    // The key handlers get the table through a getter that returns editor_.Values by reference.
    Connect_Table_Keys(ACG_DMX_Def_Val, editor_.Editing(),
                       [this]() -> Table& { return editor_.Values; });
}

void TFDMXDefVal::Build_Buttons()
{
    P_Button = Make_Panel(this, "P_Button", Button_Bar_Height);
    Btn_OK = Make_Button(P_Button, "Btn_OK", 8, 6, 110, 28);
    Btn_Cancel = Make_Button(P_Button, "Btn_Cancel", 126, 6, 110, 28);
    connect(Btn_OK, &QPushButton::clicked, this, &TFDMXDefVal::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFDMXDefVal::Set_Lang()
{
    setWindowTitle(Q_Text(3700));
    Set_Label_Text(L_SW_Desc, Text(3701));
    Btn_OK->setText(Q_Text(3702));
    Btn_Cancel->setText(Q_Text(3703));
    Btn_OK->setToolTip(Q_Text(3704));
    Btn_Cancel->setToolTip(Q_Text(3705));
    // editor_.Set_Lang rewrites the header row of the table, so the model is told that its headers
    // changed.
    editor_.Set_Lang();
    model_->Set_Hints(editor_.Hints());
    model_->Headers_Changed();
}

bool TFDMXDefVal::FormShow(const std::string& pargen_path, const std::string& values_path)
{
    try {
        // When this throws, the message is shown and the model is left on the table it already
        // showed.
        editor_.Open(pargen_path, values_path);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());
        return false;
    }
    // Open may have changed the row count, so the model is given the table again.
    model_->Set_Table(editor_.Values);
    // Row 0 is the header, so the value of the first channel becomes the current cell.
    ACG_DMX_Def_Val->Set_Current({DMX_Value_Col, 1});
    ACG_DMX_Def_Val->setFocus();
    return true;
}

int TFDMXDefVal::Show_Modal(const std::string& pargen_path, const std::string& values_path)
{
    // When the files cannot be read, the dialog is never shown and the result is Rejected.
    if (!FormShow(pargen_path, values_path)) return QDialog::Rejected;
    return Run_Modal(*this);
}

void TFDMXDefVal::Btn_OKClick()
{
    // When the check or the write fails, the dialog stays open with the user's values.
    if (editor_.Save()) accept();
}
