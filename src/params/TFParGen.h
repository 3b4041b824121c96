#pragma once
// The communication parameter screen: the parameters of ParGen.xml in six collapsible panels
// (DMX, MQTT, Ethernet, Wi-Fi, TLS, NTP) that show only the rows the current choices use.
#include "params/ParameterLayout.h"
#include "params/QtParamRow.h"

#include <QDialog>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QtBrokerTestButton;
class QtCollapsiblePanel;
class QtCollapsiblePanelGroup;
class QtShowToggle;

class TFParGen : public QDialog {
    Q_OBJECT
public:
    explicit TFParGen(QWidget* parent = nullptr);

    // Reads the file at `pargen_path` into the fields and, when it could be read, runs the screen
    // modally. Returns QDialog::Accepted when OK wrote the file, QDialog::Rejected otherwise.
    int Show_Modal(const std::string& pargen_path);

    // Applies the catalogue's texts to every caption, hint and catalogue list.
    void Set_Lang();

    // The parts of a showing, callable without a modal loop. FormShow reads the file into the
    // fields and lays out; when the file cannot be read it shows why and returns false, leaving
    // the file alone. Btn_OKClick checks the fields and, when they pass, writes the file and
    // accepts the screen.
    bool FormShow(const std::string& pargen_path);
    void Btn_OKClick();

    // The values the fields hold now.
    ParameterSet Read_Fields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build_Panels();
    void Build_Show_Toggles();
    QtShowToggle* Toggle_Of(const QWidget* field) const;
    void Build_Buttons();
    void Connect_Fields();
    void Order_TAB_Panels();
    void Move_GroupBoxs();
    void Apply_Layout(Panel panel, const Panel_Layout& layout);
    void Chain_Panel(Panel panel, const Panel_Layout& layout, std::vector<QWidget*>& chain);
    void Put_Fields(const ParameterSet& set);
    void On_Change(QObject* sender);
    void On_Click(QObject* sender);
    bool Dot_Key(QWidget* octet);
    void Go_To_Field(Par par);
    bool Scroll_Group(class QWheelEvent* event);
    QtCollapsiblePanel* Panel_Widget(Panel panel) const;
    const QtParamRow& Row_Widgets(Row row) const;

    std::string path_;
    QWidget* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QtCollapsiblePanelGroup* CPG = nullptr;
    std::array<QtCollapsiblePanel*, Panel_Count> panels_{};
    std::vector<QtParamRow> rows_;                 // by Row
    std::vector<std::pair<Par, QWidget*>> fields_;  // every parameter with the control showing it
    std::vector<std::vector<QWidget*>> dot_chains_;
    QWidget* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QtBrokerTestButton* Btn_Test_Connection = nullptr;
    std::vector<QtShowToggle*> show_toggles_;  // the eye buttons of the password fields
};
