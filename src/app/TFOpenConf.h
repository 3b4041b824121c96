#pragma once
// Step 1, open project: lists the project folders and returns the chosen name.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class TFOpenConf : public QDialog {
    Q_OBJECT
public:
    TFOpenConf();

    void Set_Lang();
    // Shows the dialog modally; after Accepted the chosen name is Name_Conf (empty when the list
    // was empty).
    int Show_Modal();

    void Load_Existing_Configuration();
    void FormShow();
    void ListBox1Click(int row);

    std::vector<std::string> SL;  // the project names found at the last showing
    std::string Name_Conf;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The list follows the window on all four sides, the buttons its right edge.
    void Place_Controls();

    QWidget* P_Title;
    QLabel* L_SW_Code;
    QLabel* L_SW_Desc;
    QLabel* Label1;
    QListWidget* ListBox1;
    QWidget* P_Button;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;
};
