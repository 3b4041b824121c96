#pragma once
// The main screen: leads the user through the numbered steps, shows the active project and keeps
// the application settings. One instance lives for the whole run; the screens it opens learn what
// they need of it (settings, the language change) when they are attached.
#include "common/AppSettings.h"
#include "common/ProgramStarter.h"

#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <QWidget>
#include <string>

class QLabel;
class QPushButton;
class QFrame;
class QtScreens;

// When the version check runs: the first time after `first`, then every `later`.
struct Update_Check_Intervals {
    std::chrono::milliseconds first{60000};
    std::chrono::milliseconds later{7200000};
};

class TFQuorvexoFirmWare : public QWidget {
    Q_OBJECT
public:
    // Runs the start-up of the main screen with `app_dir` as the application folder (the
    // product passes the executable's folder).
    explicit TFQuorvexoFirmWare(const std::string& app_dir);
    ~TFQuorvexoFirmWare() override;

    // The other screens, once they are all created.
    void Attach_Screens(QtScreens* screens) { screens_ = screens; }

    AppSettings& Settings() { return settings_; }

    void Set_Lang();
    // Re-applies the texts of every screen after the catalogue changed language.
    void Change_Language();
    void Set_Files();
    // Writes the settings file; a failure is shown in an error box.
    void Save_Setting();
    Program_Result Start_Program(const std::string& NomeSW, const std::string& Parameter,
                                 bool tipo);

    void Create_New_Project();
    void Open_Project();
    void Update_Device();

    void Btn_Click(QPushButton* sender);
    void L_VelmoraClick();
    void Software_Options();
    void Timer_UpdateTimer();
    void LL_UpdateLinkClick();

    QTimer Timer_Update;
    // The version check; tests put their own in place.
    std::function<bool()> Version_Check;
    // Process-wide, read when a main screen is created; tests shorten them.
    static Update_Check_Intervals& Check_Intervals();

protected:
    void closeEvent(QCloseEvent* event) override;  // FormClose
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Lay_Out();
    QPushButton* Make_Step_Button(const char* name, int top, int left = 80);
    QPushButton* Make_Icon_Button(const char* name, int left, const char* icon);
    void Load_Settings_File();
    void Warn_About_Workspace();
    void Warn_About_Settings_File();
    void Apply_Box_Rule();
    void Show_Within_Box(QLabel* line, const std::string& text);
    void Apply_Timer_Rule();
    void Dispatch(QPushButton* sender);

    AppSettings settings_;
    // What was wrong with the settings file at start-up, if anything.
    std::optional<Settings_Trouble> settings_trouble_;
    // Why the workspace could not be made or written at start-up, if it could not.
    std::optional<std::string> workspace_trouble_;
    QtScreens* screens_ = nullptr;

    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
    QLabel* LL_Update;
    QPushButton* Btn_Info;
    QPushButton* Btn_Opz;
    QPushButton* Btn_Close;
    QFrame* Shape2;
    QLabel* L_Begin;
    QLabel* L_Name_Conf;
    QLabel* L_Name_Conf_L2;
    QLabel* L_Step[8];
    QPushButton* Btn_New;
    QPushButton* Btn_Open;
    QPushButton* Btn_Prm_Gen;
    QPushButton* Btn_MQTT_Set_Topic;
    QPushButton* Btn_DMX_Default;
    QPushButton* Btn_CreateBin;
    QLabel* L_Velmora;
    QFrame* Shape1;
};
