#pragma once
// Step 1, new project: asks for a name and makes the project folder.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFNew_Project : public QDialog {
    Q_OBJECT
public:
    TFNew_Project();

    void Set_Lang();
    // Shows the dialog modally; Accepted once a project was made and made active.
    int Show_Modal();

    void Btn_OKClick();
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* P_Title;
    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
    QLabel* Label1;
    QLineEdit* E_New_Proj;
    QWidget* P_Button;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
};
