#pragma once
// The DMX default value editor: every channel's power-up value and mnemonic in one table. The
// rules live in Dmx_Editor; this screen binds widgets to it.
#include "dmx/DmxEditor.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QtEditTable;
class QtTableModel;
struct AppSettings;

class TFDMXDefVal : public QDialog {
    Q_OBJECT
public:
    explicit TFDMXDefVal(QWidget* parent = nullptr);
    ~TFDMXDefVal() override;

    // The settings that switch the table conveniences (both off without them).
    void Attach(const AppSettings* settings) { settings_ = settings; }

    // Reads the files and, when they could be read, runs the editor modally. Returns
    // QDialog::Accepted when OK wrote the file.
    int Show_Modal(const std::string& pargen_path, const std::string& values_path);

    void Set_Lang();
    // The parts of a showing, callable without a modal loop.
    bool FormShow(const std::string& pargen_path, const std::string& values_path);
    void Btn_OKClick();

    Dmx_Editor& Editor() { return editor_; }
    QtEditTable* Grid() const { return ACG_DMX_Def_Val; }

private:
    void Build_Table();
    void Build_Buttons();

    Dmx_Editor editor_;
    const AppSettings* settings_ = nullptr;

    QWidget* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QtEditTable* ACG_DMX_Def_Val = nullptr;
    QtTableModel* model_ = nullptr;
    QWidget* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
