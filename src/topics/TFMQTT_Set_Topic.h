#pragma once
// The topic editor: the publish or the subscribe table, whichever the project's DMX direction
// uses, with the row buttons, the template dialog on Template cells, spreadsheet copy and paste,
// and undo. The rules live in Topic_Editor; this screen binds widgets to it.
#include "topics/TopicEditor.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTabWidget;
class QtEditTable;
class QtTableModel;
class TFTopicTemplate;
struct AppSettings;

class TFMQTT_Set_Topic : public QDialog {
    Q_OBJECT
public:
    explicit TFMQTT_Set_Topic(QWidget* parent = nullptr);
    ~TFMQTT_Set_Topic() override;

    // The template dialog that Template cells open, and the settings that switch the table
    // conveniences (both off without them).
    void Attach(TFTopicTemplate* topic_template, const AppSettings* settings);

    // Reads the files and, when they could be read, runs the editor modally. Returns
    // QDialog::Accepted when OK wrote the topic file.
    int Show_Modal(const std::string& pargen_path, const std::string& topics_path);

    void Set_Lang();
    // The parts of a showing, callable without a modal loop. FormShow loads both files and shows
    // the table of the DMX direction; when a file cannot be read it says why and returns false.
    bool FormShow(const std::string& pargen_path, const std::string& topics_path);
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    void Show_Form_Topic(Topic_Table which, int row, int col);

    Topic_Editor& Editor() { return editor_; }
    QtEditTable* Active_Grid() const;

private:
    void Build_Pages();
    QtEditTable* Build_Grid(Topic_Table which, QtTableModel*& model);
    void Build_Buttons();
    void Refresh();

    Topic_Editor editor_;
    TFTopicTemplate* topic_template_ = nullptr;
    const AppSettings* settings_ = nullptr;

    QWidget* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTabWidget* PC_MQTT = nullptr;
    QWidget* TS_MQTT_Publish = nullptr;
    QWidget* TS_MQTT_Subscribe = nullptr;
    QtEditTable* ACG_Pub = nullptr;
    QtEditTable* ACG_Sub = nullptr;
    QtTableModel* pub_model_ = nullptr;
    QtTableModel* sub_model_ = nullptr;
    QWidget* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_DelRow = nullptr;
    QPushButton* Btn_InsRow = nullptr;
    QPushButton* Btn_CopyRow = nullptr;
    QPushButton* Btn_PasteRow = nullptr;
};
