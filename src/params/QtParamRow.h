#pragma once
// The widgets of one row of the parameter screen and their placement inside a panel body.
#include "params/ParameterLayout.h"

#include <QString>
#include <vector>

class QCheckBox;
class QLabel;
class QWidget;

struct QtParamRow {
    Row row{};
    QLabel* label = nullptr;       // rows that begin with a caption
    QCheckBox* check = nullptr;    // rows that begin with a check box
    std::vector<QWidget*> fields;  // the edit, list or multi-line box, or the four octet edits
    std::vector<QLabel*> dots;     // the "." between octets

    // Puts the row's label or check box at `y` and its fields where they belong for that y.
    void Place(int y) const;
    void Set_Visible(bool visible) const;
};

// Creates the widgets of `row` inside `body`, named as the screen's controls are named
// (L_MQTT_Server, E_MQTT_Server, CB_Ethernet_En_GAT, E_Ethernet_GAT1, ...).
QtParamRow Make_Param_Row(Row row, QWidget* body);
