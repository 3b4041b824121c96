#pragma once
// The software options: the display language among the language files present, the Internet
// connection and the version check, and the two table conveniences.
#include "common/LanguageFolders.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
struct AppSettings;

class TFSoftOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFSoftOptions(QWidget* parent = nullptr);

    // The settings edited here, and the language folder.
    void Attach(AppSettings* settings, Language_Folders languages);
    // Re-applies the texts of every screen after the catalogue changed language.
    std::function<void()> Change_Language = [] {};
    // The version check; tests put their own in place.
    std::function<bool()> Check_Version;

    int Show_Modal();
    void Set_Lang();
    // The parts of a showing, callable without a modal loop.
    void FormShow();
    void Update_Lang_Page(int Num_Page);
    void Btn_NextClick(QObject* sender);
    void LangClick(int tile);  // 1..6
    void Update_CheckBox();
    void Btn_Check_UpdateClick();
    void Btn_OKClick();

    std::vector<std::string> SL_Languages;
    int Show_Page = 1;
    std::string Language_In_Use;

private:
    void Build_Pages();
    QWidget* Build_Language_Page();
    QWidget* Build_Connection_Page();
    QWidget* Build_Settings_Page();
    void Build_Buttons();
    void Show_Tile(int k, const std::string& file_name);
    void Set_Selected_Language();

    AppSettings* settings_ = nullptr;
    Language_Folders languages_;

    QWidget* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTabWidget* PC_Options = nullptr;
    QWidget* TS_Language = nullptr;
    QWidget* TS_Connection = nullptr;
    QWidget* TS_Software = nullptr;
    QLabel* L_Sel_Lang = nullptr;
    QLabel* L_Page_Lang = nullptr;
    QLabel* I_L[6] = {};
    QLabel* L_L[6] = {};
    QPushButton* Btn_Prev = nullptr;
    QPushButton* Btn_Next = nullptr;
    QCheckBox* CB_En_Con = nullptr;
    QCheckBox* CB_Update = nullptr;
    QPushButton* Btn_Check_Update = nullptr;
    QLabel* LL_Check_Update = nullptr;
    QCheckBox* CB_Soft_Set_Jump_Table = nullptr;
    QCheckBox* CB_DoubleClick_Auto_Size = nullptr;
    QWidget* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
