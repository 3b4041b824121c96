/*
 * Builds the widgets of one parameter row from the kind its Row has, names them after the row, and
 * later places and shows or hides them as a unit. Make_Param_Row starts each row with either a
 * caption label or a check box, then adds four octet edits with three dot labels, one field chosen
 * by kind, or nothing for a check box alone. Place positions the widgets for a given y, and
 * Set_Visible switches all of them together.
 */
#include "params/QtParamRow.h"

#include "params/QtMultiLineBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <limits>

namespace {

using namespace Row_Geometry;

// The x-macro writes each row's name as a string, so the array is indexed by static_cast<int>(row)
// and follows the order of CFG_SCREEN_ROWS.
const char* Row_Names[] = {
#define CFG_ROW_NAME(row, panel, kind) #row,
    CFG_SCREEN_ROWS(CFG_ROW_NAME)
#undef CFG_ROW_NAME
};

// Check boxes in front of octets carry names of their own.
QString Check_Name(Row row)
{
    switch (row) {
    case Row::Ethernet_GAT:
        return "CB_Ethernet_En_GAT";
    case Row::Ethernet_DNS:
        return "CB_Ethernet_DNS";
    case Row::WiFi_GAT:
        return "CB_WiFi_En_Gat";
    case Row::WiFi_DNS:
        return "CB_WiFi_En_DNS";
    default:
        // Other rows take the plain pattern: a row named X gets "CB_X".
        return QString("CB_") + Row_Names[static_cast<int>(row)];
    }
}

template <class W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QLineEdit* Make_Edit(QWidget* body, const QString& name)
{
    QLineEdit* edit = Named(new QLineEdit(body), name);
    edit->setMaxLength(std::numeric_limits<int>::max());  // values are kept whole, however long
    return edit;
}

QWidget* Make_Field(Row row, QWidget* body, const QString& name)
{
    switch (Kind_Of(row)) {
    case Row_Kind::List:
        return Named(new QComboBox(body), "CB_" + name);
    case Row_Kind::Memo:
        return Named(new QtMultiLineBox(body), "E_" + name);
    default:
        return Make_Edit(body, "E_" + name);
    }
}

bool Has_Octets(Row row)
{
    return Kind_Of(row) == Row_Kind::Octets || Kind_Of(row) == Row_Kind::Check_Octets;
}

// For a row named N this creates E_N1 to E_N4 and L_N_Dot1 to L_N_Dot3.
void Add_Octets(QtParamRow& r, QWidget* body, const QString& name)
{
    for (int k = 1; k <= 4; ++k)
        r.fields.push_back(Make_Edit(body, "E_" + name + QString::number(k)));
    for (int k = 1; k <= 3; ++k)
        r.dots.push_back(Named(new QLabel(".", body), "L_" + name + "_Dot" + QString::number(k)));
}

}  // namespace

QtParamRow Make_Param_Row(Row row, QWidget* body)
{
    const QString name = Row_Names[static_cast<int>(row)];
    QtParamRow r;
    r.row = row;
    const Row_Kind kind = Kind_Of(row);
    // Check_Octets rows get a check box as well as octets, and Check rows get a check box alone.
    if (kind == Row_Kind::Check || kind == Row_Kind::Check_Octets)
        r.check = Named(new QCheckBox(body), Check_Name(row));
    else
        r.label = Named(new QLabel(body), "L_" + name);
    if (Has_Octets(row))
        Add_Octets(r, body, name);
    else if (kind != Row_Kind::Check)
        r.fields.push_back(Make_Field(row, body, name));
    return r;
}

void QtParamRow::Place(int y) const
{
    if (label) {
        label->move(Head_X, y);
        label->adjustSize();
    }
    if (check) {
        // An empty fields list means a check box alone, which gets the Check_Width size.
        int width = fields.empty() ? Check_Width : Check_Width_With_Octets;
        check->setGeometry(Head_X, y, width, Check_Height);
    }
    const int top = Field_Top(row, y);
    // Exactly four fields means octets and one means a single field. A check box alone has none,
    // so no field is placed.
    if (fields.size() == 4) {
        for (int k = 0; k < 4; ++k)
            fields[k]->setGeometry(Octet_X[k], top, Octet_Width, Edit_Height);
    } else if (fields.size() == 1) {
        fields[0]->setGeometry(Field_X, top, Field_Width, Field_Height(row));
    }
    const int dot_y = check ? y + 1 : y;  // dots sit a pixel lower beside a check box
    for (int k = 0; k < static_cast<int>(dots.size()); ++k) {
        dots[k]->move(Dot_X[k], dot_y);
        dots[k]->adjustSize();
    }
}

void QtParamRow::Set_Visible(bool visible) const
{
    if (label) label->setVisible(visible);
    if (check) check->setVisible(visible);
    for (QWidget* w : fields) w->setVisible(visible);
    for (QLabel* d : dots) d->setVisible(visible);
}
