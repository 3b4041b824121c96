#pragma once
// The update dialog: the device's address and what to update; the update button proves the
// device answers, writes the update job and hands over to the updater.
#include "update/EchoClient.h"
#include "update/Reachability.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppSettings;

class TFBoot : public QDialog {
    Q_OBJECT
public:
    explicit TFBoot(QWidget* parent = nullptr);

    // The settings that hold Last_IP_Address.
    void Attach(AppSettings* settings) { settings_ = settings; }

    int Show_Modal();
    void Set_Lang();
    // Texts, layout and the remembered values, callable without a modal loop.
    void FormShow();
    void Btn_UpdateClick();

    // The device address: the four edits joined by dots, exactly as typed.
    std::string Device_Address() const;

    // 1: update over Ethernet, the only mode this product opens.
    int Form_Type = 1;
    // The last reachability check: 0 none yet, 1 answered, 2 no answer.
    int ping_res = 0;
    // Remembered for this run only.
    int Last_Update_Option = 0;
    bool Last_Read_Back = true;

    // The echo client and the clock the check uses; tests put their own in place. The clock's
    // pauses let the window repaint while the check runs.
    std::function<std::unique_ptr<Echo_Client>()> Make_Echo_Client;
    std::function<std::unique_ptr<Ping_Clock>()> Make_Clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Address_Panel();
    void Build_Options_Panel();
    void Build_Buttons();
    bool Send_Ping();
    void Hand_Over();
    bool Dot_Key(QLineEdit* edit);

    AppSettings* settings_ = nullptr;
    QWidget* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QWidget* P_Address = nullptr;
    QLabel* L_IP_Address = nullptr;
    QLineEdit* E_IP[4] = {};
    QWidget* P_Options = nullptr;
    QLabel* L_Update_Options = nullptr;
    QComboBox* CB_Update_Options = nullptr;
    QCheckBox* CB_Update_Option_Read_Back = nullptr;
    QWidget* P_Button = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Update = nullptr;
};
