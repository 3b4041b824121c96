#pragma once
// The template dialog: one Template cell of the topic editor in a larger multi-line field, with
// the list of keywords below it.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableWidget;

class TFTopicTemplate : public QDialog {
    Q_OBJECT
public:
    explicit TFTopicTemplate(QWidget* parent = nullptr);

    // Set by the caller before showing: a template (true) or a topic is edited; the editor's
    // working mode and its table (0 publish, 1 subscribe).
    bool TopicTemplate = true;
    int Working_Mode = 1;
    int Pub_Sub = 0;

    void Set_Lang();
    // Captions by TopicTemplate, the keyword table, the focus in the text field.
    void FormShow();
    int Show_Modal();
    void Laod_Keywords();

    QPlainTextEdit* RE_TopicTemplate = nullptr;

private:
    void Build_Legend();
    void Build_Buttons();
    void Apply_Captions();

    QWidget* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* P_Legend = nullptr;
    QLabel* L_List_Keywords = nullptr;
    QTableWidget* ASG_Keywords = nullptr;
    QWidget* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
