#include "params/TFParGen.h"

#include "common/ProductIdentity.h"
#include "common/QtModal.h"
#include "common/FileError.h"
#include "common/Messages.h"
#include "common/QtCollapsiblePanel.h"
#include "common/QtCollapsiblePanelGroup.h"
#include "common/QtScreenLook.h"
#include "common/QtShowToggle.h"
#include "image/DeviceValueChanges.h"
#include "params/ParGenFile.h"
#include "params/ParameterChecks.h"
#include "params/QtBrokerTestButton.h"
#include "params/QtMultiLineBox.h"
#include "texts/QtTexts.h"
#include "texts/TextCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cassert>
#include <optional>

namespace {

constexpr int Client_Width = 460;
constexpr int Client_Height = 700;
constexpr int Button_Bar_Height = 40;
constexpr int Button_Width = 110;
constexpr int Button_Height = 28;
constexpr int Button_Y = 6;
constexpr int OK_Right = Client_Width - 217;      // buttons keep their distance to the right edge
constexpr int Cancel_Right = Client_Width - 335;
constexpr int Text_Values_Changed = 4912;
constexpr int Text_Save_Anyway = 4915;

struct Panel_Spec {
    Panel panel;
    const char* name;
    int caption;
};

const Panel_Spec Panels[] = {
    {Panel::DMX, "CP_DMX", 1980},         {Panel::MQTT, "CP_MQTT", 428},
    {Panel::Ethernet, "CP_Ethernet", 455}, {Panel::WiFi, "CP_WiFi", 478},
    {Panel::TLS, "CP_TLS", 554},           {Panel::NTP, "CP_NTP", 569},
};

// Per row, in the order of the rows: its caption and hint, the parameter its field (or, for a
// check box alone, its check box) shows, and for octet rows the hint of the first octet (the
// others follow) and the parameter of the check box in front of them.
struct Row_Spec {
    Row row;
    int caption;
    int hint;
    Par value;
    int octet_hint = 0;
    std::optional<Par> check = {};
};

const Row_Spec Row_Specs[] = {
    {Row::DMX_DMX, 1981, 1982, Par::DMX_DMX},
    {Row::DMX_ChannelNum, 1983, 1984, Par::DMX_Num_Channels},
    {Row::MQTT_Server, 429, 430, Par::MQTT_Server_URL},
    {Row::MQTT_Server_Port, 431, 432, Par::MQTT_Server_Port},
    {Row::MQTT_Client_ID, 433, 434, Par::MQTT_Client_ID},
    {Row::MQTT_Keep_Alive, 435, 436, Par::MQTT_Keep_Alive},
    {Row::MQTT_Clean_Session, 437, 438, Par::MQTT_Clean_Session},
    {Row::MQTT_WillFlag, 439, 440, Par::MQTT_WillFlag},
    {Row::MQTT_Will_TopicName, 441, 442, Par::MQTT_Will_Topic_Name},
    {Row::MQTT_Will_Message, 443, 444, Par::MQTT_Will_Message},
    {Row::MQTT_Will_Retained, 445, 446, Par::MQTT_Will_Retained},
    {Row::MQTT_Will_QoS, 447, 448, Par::MQTT_Will_QoS},
    {Row::MQTT_Username, 449, 450, Par::MQTT_Username},
    {Row::MQTT_Password, 451, 452, Par::MQTT_Password},
    {Row::MQTT_ASync_Send_Time, 453, 454, Par::MQTT_ASync_Send_Time},
    {Row::Ethernet_IP, 456, 0, Par::Ethernet_IP1, 457},
    {Row::Ethernet_SM, 461, 0, Par::Ethernet_SM1, 462},
    {Row::Ethernet_GAT, 466, 467, Par::Ethernet_GAT1, 468, Par::Ethernet_EN_GAT},
    {Row::Ethernet_DNS, 472, 473, Par::Ethernet_DNS1, 474, Par::Ethernet_EN_DNS},
    {Row::WiFi_Type, 479, 480, Par::WiFi_Type},
    {Row::WiFi_IP_Auto, 484, 485, Par::WiFi_IP_Auto},
    {Row::WiFi_IP, 486, 0, Par::WiFi_IP1, 487},
    {Row::WiFi_SM, 491, 0, Par::WiFi_SM1, 492},
    {Row::WiFi_GAT, 496, 497, Par::WiFi_GAT1, 498, Par::WiFi_EN_Gateway},
    {Row::WiFi_DNS, 502, 503, Par::WiFi_DNS1, 504, Par::WiFi_EN_DNS},
    {Row::WiFi_Port, 508, 509, Par::WiFi_Port},
    {Row::WiFi_En_WPS, 510, 511, Par::WiFi_EN_WPS},
    {Row::WiFi_SSID, 512, 513, Par::WiFi_SSID},
    {Row::WiFi_Password, 514, 515, Par::WiFi_PWD},
    {Row::WiFi_Secure_Type, 516, 517, Par::WiFi_Secure_Type},
    {Row::WiFi_En_DHCP, 522, 523, Par::WiFi_EN_DHCP},
    {Row::WiFi_DHCP_First_IP, 524, 0, Par::WiFi_DHCP_First_IP1, 525},
    {Row::WiFi_DHCP_SM, 529, 0, Par::WiFi_DHCP_SM1, 530},
    {Row::WiFi_Lease_Time, 534, 535, Par::WiFi_Lease_Time},
    {Row::WiFi_Name, 536, 537, Par::WiFi_Name},
    {Row::WiFi_Max_Client, 538, 539, Par::WiFi_Max_Client},
    {Row::WiFi_Channel, 540, 541, Par::WiFi_Channel},
    {Row::TLS_Enable, 555, 556, Par::TLS_Enable},
    {Row::TLS_En_Server_Auth, 557, 558, Par::TLS_En_Server_Auth},
    {Row::TLS_Server_Cert, 559, 560, Par::TLS_Server_Auth_Certificate},
    {Row::TLS_En_Client_Auth, 561, 562, Par::TLS_En_Client_Auth},
    {Row::TLS_Client_Cert, 563, 564, Par::TLS_Client_Auth_Certificate},
    {Row::TLS_Client_Cert_Key, 565, 566, Par::TLS_Client_Auth_Key},
    {Row::TLS_Client_Cert_Key_Pass, 567, 568, Par::TLS_Client_Auth_Key_Password},
    {Row::NTP_Server_URL, 570, 571, Par::NTP_Server_URL},
    {Row::NTP_Poll_Time, 572, 573, Par::NTP_Poll_Time},
};

// Lists whose items are catalogue texts: the row and the id of its first item.
struct Catalogue_List {
    Row row;
    int first_item;
    int count;
};

const Catalogue_List Catalogue_Lists[] = {
    {Row::WiFi_Type, 481, 3},
    {Row::WiFi_Secure_Type, 518, 4},
    {Row::WiFi_Channel, 542, 12},
};

struct Fixed_List {
    Row row;
    QStringList items;
};

const Fixed_List& Fixed_Lists(int k)
{
    static const Fixed_List lists[] = {
        {Row::MQTT_Will_QoS, {"0", "1", "2"}},
        {Row::WiFi_Max_Client, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {Row::DMX_DMX, {"IN", "OUT"}},
    };
    return lists[k];
}
constexpr int Fixed_List_Count = 3;

// Fields that hold a password, and the name of the button that shows it.
struct Secret_Field {
    Row row;
    const char* toggle_name;
};

const Secret_Field Secret_Fields[] = {
    {Row::MQTT_Password, "Btn_Show_MQTT_Password"},
    {Row::WiFi_Password, "Btn_Show_WiFi_Password"},
    {Row::TLS_Client_Cert_Key_Pass, "Btn_Show_TLS_Client_Cert_Key_Pass"},
};
constexpr int Text_Show_Password = 4916;
constexpr int Text_Hide_Password = 4917;

// Only these controls change which rows are shown; the gateway and DNS boxes show their octets
// either way.
const Row Change_Triggers[] = {Row::WiFi_Type, Row::WiFi_Secure_Type};
const Row Click_Triggers[] = {Row::MQTT_WillFlag,      Row::TLS_Enable,   Row::TLS_En_Server_Auth,
                              Row::TLS_En_Client_Auth, Row::WiFi_IP_Auto, Row::WiFi_En_DHCP};

// A "." in an octet moves on to the next octet of its chain.
const std::vector<Row> Dot_Chains[] = {
    {Row::Ethernet_IP, Row::Ethernet_SM, Row::Ethernet_GAT, Row::Ethernet_DNS},
    {Row::WiFi_IP, Row::WiFi_SM, Row::WiFi_GAT, Row::WiFi_DNS},
    {Row::WiFi_DHCP_First_IP, Row::WiFi_DHCP_SM},
};

Par Next(Par p, int k) { return static_cast<Par>(static_cast<int>(p) + k); }

void Put_Value(QWidget* w, const ParameterSet& set, Par p)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(Q(set.Get_Text(p)));
    else if (auto* m = qobject_cast<QtMultiLineBox*>(w))
        m->Set_Value(Q(set.Get_Text(p)));
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(set.Get_Flag(p));
    else if (auto* l = qobject_cast<QComboBox*>(w))
        l->setCurrentIndex(set.Get_Index(p));
}

void Take_Value(const QWidget* w, ParameterSet& set, Par p)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        set.Set_Text(p, e->text().toStdString());
    else if (auto* m = qobject_cast<const QtMultiLineBox*>(w))
        set.Set_Text(p, m->Value().toStdString());
    else if (auto* c = qobject_cast<const QCheckBox*>(w))
        set.Set_Flag(p, c->isChecked());
    else if (auto* l = qobject_cast<const QComboBox*>(w))
        set.Set_Index(p, l->currentIndex());
}

// The caption the screen shows for `par`; an octet names its place, e.g. "IP Address (2)".
std::string Caption_Of(Par par)
{
    for (const Row_Spec& entry : Row_Specs) {
        const int k = static_cast<int>(par) - static_cast<int>(entry.value);
        if (k == 0 || (entry.octet_hint && k > 0 && k < 4)) {
            if (!entry.octet_hint) return Text(entry.caption);
            return Text(entry.caption) + " (" + std::to_string(k + 1) + ")";
        }
    }
    return Info(par).name;
}

std::string Changes_Question(const std::vector<Device_Value_Change>& changes)
{
    std::string text = Text(Text_Values_Changed);
    for (const Device_Value_Change& change : changes)
        text += "\n" + Device_Value_Change_Text(change, Caption_Of(change.field));
    return text + "\n\n" + Text(Text_Save_Anyway);
}

}  // namespace

TFParGen::TFParGen(QWidget* parent) : QDialog(parent)
{
    const Panel_Screen screen = Start_Panel_Screen(*this, "FParGen", SW_Code);
    QVBoxLayout* layout = screen.panels;
    P_Title = screen.title.panel;
    L_SW_Code = screen.title.code;
    L_SW_Desc = screen.title.desc;
    Build_Panels();
    Build_Buttons();
    Btn_Test_Connection = new QtBrokerTestButton(Row_Widgets(Row::MQTT_Clean_Session).check,
                                                 [this] { return Read_Fields(); });
    Btn_Test_Connection->installEventFilter(this);  // the wheel scrolls the group over it too
    layout->addWidget(CPG, 1);
    layout->addWidget(P_Button);

    // The width stays fixed whatever the user drags; the height is free.
    setMinimumWidth(Client_Width);
    setMaximumWidth(Client_Width);
    resize(Client_Width, Client_Height);

    Connect_Fields();
    Order_TAB_Panels();
    Move_GroupBoxs();
    Set_Lang();
}


void TFParGen::Build_Panels()
{
    CPG = new QtCollapsiblePanelGroup(this);
    CPG->setObjectName("CPG");
    CPG->viewport()->setAutoFillBackground(false);
    CPG->widget()->setAutoFillBackground(false);
    for (const Panel_Spec& entry : Panels) {
        auto* panel = new QtCollapsiblePanel;
        panel->setObjectName(entry.name);
        panel->hide();  // Order_TAB_Panels shows the panels of this product
        CPG->Add_Panel(panel);
        panels_[static_cast<int>(entry.panel)] = panel;
    }
    for (const Row_Spec& entry : Row_Specs) {
        assert(static_cast<int>(entry.row) == static_cast<int>(rows_.size()));
        rows_.push_back(Make_Param_Row(entry.row, Panel_Widget(Panel_Of(entry.row))->Body()));
        const QtParamRow& r = rows_.back();
        if (r.fields.empty()) fields_.emplace_back(entry.value, r.check);
        for (size_t k = 0; k < r.fields.size(); ++k)
            fields_.emplace_back(Next(entry.value, static_cast<int>(k)), r.fields[k]);
        if (entry.check) fields_.emplace_back(*entry.check, r.check);
    }
    for (int k = 0; k < Fixed_List_Count; ++k) {
        auto* list = qobject_cast<QComboBox*>(Row_Widgets(Fixed_Lists(k).row).fields[0]);
        list->addItems(Fixed_Lists(k).items);
    }
    for (const std::vector<Row>& chain : Dot_Chains) {
        std::vector<QWidget*> octets;
        for (Row row : chain)
            for (QWidget* w : Row_Widgets(row).fields) {
                octets.push_back(w);
                w->installEventFilter(this);
            }
        dot_chains_.push_back(octets);
    }
    Build_Show_Toggles();
    // The wheel over the group scrolls the group, also above a list or an edit.
    for (QWidget* w : CPG->findChildren<QWidget*>()) w->installEventFilter(this);
}

// Passwords are hidden until the user asks to see them.
void TFParGen::Build_Show_Toggles()
{
    for (const Secret_Field& secret : Secret_Fields) {
        QWidget* field = Row_Widgets(secret.row).fields[0];
        QtShowToggle* toggle;
        if (auto* box = qobject_cast<QtMultiLineBox*>(field)) {
            toggle = new QtShowToggle(box, [box](bool shown) { box->Set_Masked(!shown); });
            box->Reserve_Right(QtShowToggle::Size);
        } else {
            auto* edit = qobject_cast<QLineEdit*>(field);
            toggle = new QtShowToggle(edit, [edit](bool shown) {
                edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
            });
            edit->setTextMargins(0, 0, QtShowToggle::Size, 0);
        }
        toggle->setObjectName(secret.toggle_name);
        show_toggles_.push_back(toggle);
    }
}

QtShowToggle* TFParGen::Toggle_Of(const QWidget* field) const
{
    for (QtShowToggle* toggle : show_toggles_)
        if (toggle->Field() == field) return toggle;
    return nullptr;
}

void TFParGen::Build_Buttons()
{
    P_Button = Make_Panel(this, "P_Button", Button_Bar_Height);
    P_Button->installEventFilter(this);
    Btn_OK = new QPushButton(P_Button);
    Btn_OK->setObjectName("Btn_OK");
    Btn_Cancel = new QPushButton(P_Button);
    Btn_Cancel->setObjectName("Btn_Cancel");
    for (QPushButton* b : {Btn_OK, Btn_Cancel}) {
        b->setAutoDefault(false);  // Enter in a field must not confirm the screen
        Press_On_Return(b);
        b->resize(Button_Width, Button_Height);
    }
    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFParGen::Connect_Fields()
{
    for (const auto& [par, w] : fields_) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            connect(e, &QLineEdit::textChanged, this, [this, e] { On_Change(e); });
        else if (auto* m = qobject_cast<QtMultiLineBox*>(w))
            connect(m, &QPlainTextEdit::textChanged, this, [this, m] { On_Change(m); });
        else if (auto* l = qobject_cast<QComboBox*>(w))
            connect(l, &QComboBox::currentIndexChanged, this, [this, l] { On_Change(l); });
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            connect(c, &QCheckBox::toggled, this, [this, c] { On_Click(c); });
    }
    connect(Panel_Widget(Panel::MQTT), &QtCollapsiblePanel::Expanded, this,
            &TFParGen::Move_GroupBoxs);
}

void TFParGen::Order_TAB_Panels()
{
    // Panels were created top to bottom, so their controls already tab in panel order.
    for (int i = 0; i < Panel_Count; ++i) {
        QtCollapsiblePanel* panel = Panel_Widget(Panels[i].panel);
        panel->show();
        panel->Set_Caption(QString::number(i + 1) + ". " + Q_Text(Panels[i].caption));
    }
    CPG->Restack();
}

void TFParGen::Set_Lang()
{
    setWindowTitle(Q_Text(400));
    Set_Label_Text(L_SW_Desc, Text(401));
    Btn_OK->setText(Q_Text(402));
    Btn_OK->setToolTip(Q_Text(404));
    Btn_Cancel->setText(Q_Text(403));
    Btn_Cancel->setToolTip(Q_Text(405));
    Btn_Test_Connection->Set_Lang();
    for (const Row_Spec& entry : Row_Specs) {
        const QtParamRow& r = Row_Widgets(entry.row);
        if (r.label) r.label->setText(Q_Text(entry.caption));
        if (r.check) r.check->setText(Q_Text(entry.caption));
        QWidget* hinted = r.check ? static_cast<QWidget*>(r.check) : r.fields[0];
        if (entry.hint) hinted->setToolTip(Q_Text(entry.hint));
        if (entry.octet_hint)
            for (int k = 0; k < 4; ++k) r.fields[k]->setToolTip(Q_Text(entry.octet_hint + k));
        if (r.label) r.label->adjustSize();
    }
    for (QtShowToggle* toggle : show_toggles_)
        toggle->Set_Hints(Q_Text(Text_Show_Password), Q_Text(Text_Hide_Password));
    for (const Catalogue_List& list : Catalogue_Lists) {
        auto* box = qobject_cast<QComboBox*>(Row_Widgets(list.row).fields[0]);
        box->clear();
        for (int k = 0; k < list.count; ++k) box->addItem(Q_Text(list.first_item + k));
        box->setCurrentIndex(0);
    }
    // The captions carry the catalogue text too, so they follow a change of language.
    for (int i = 0; i < Panel_Count; ++i)
        Panel_Widget(Panels[i].panel)
            ->Set_Caption(QString::number(i + 1) + ". " + Q_Text(Panels[i].caption));
}

void TFParGen::Move_GroupBoxs()
{
    const ParameterSet values = Read_Fields();
    std::vector<QWidget*> chain;
    for (const Panel_Spec& entry : Panels) {
        const Panel_Layout layout = Lay_Out(entry.panel, values);
        Apply_Layout(entry.panel, layout);
        Chain_Panel(entry.panel, layout, chain);
    }
    chain.push_back(Btn_OK);
    chain.push_back(Btn_Cancel);
    for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Tab goes down the screen as it looks: the panel's header, then its shown rows from the top,
// each row's check box before its fields.
void TFParGen::Chain_Panel(Panel panel, const Panel_Layout& layout, std::vector<QWidget*>& chain)
{
    chain.push_back(Panel_Widget(panel)->Header());
    std::vector<Row_Place> rows = layout.shown;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row_Place& a, const Row_Place& b) { return a.y < b.y; });
    for (const Row_Place& place : rows) {
        const QtParamRow& r = Row_Widgets(place.row);
        if (r.check) chain.push_back(r.check);
        if (place.row == Row::MQTT_Clean_Session) chain.push_back(Btn_Test_Connection);
        for (QWidget* field : r.fields) {
            chain.push_back(field);
            if (QtShowToggle* toggle = Toggle_Of(field)) chain.push_back(toggle);
        }
    }
}

void TFParGen::Apply_Layout(Panel panel, const Panel_Layout& layout)
{
    // Each row is shown or hidden once, so the control that has the focus keeps it.
    for (Row row : Panel_Rows(panel)) {
        auto place = std::find_if(layout.shown.begin(), layout.shown.end(),
                                  [row](const Row_Place& p) { return p.row == row; });
        if (place != layout.shown.end()) Row_Widgets(row).Place(place->y);
        Row_Widgets(row).Set_Visible(place != layout.shown.end());
    }
    Panel_Widget(panel)->Set_Expanded_Height(layout.height);
}

void TFParGen::Put_Fields(const ParameterSet& set)
{
    for (const auto& [par, w] : fields_) Put_Value(w, set, par);
}

ParameterSet TFParGen::Read_Fields() const
{
    ParameterSet set;
    for (const auto& [par, w] : fields_) Take_Value(w, set, par);
    return set;
}

void TFParGen::On_Change(QObject* sender)
{
    for (Row row : Change_Triggers)
        if (sender == Row_Widgets(row).fields[0]) return Move_GroupBoxs();
}

void TFParGen::On_Click(QObject* sender)
{
    for (Row row : Click_Triggers)
        if (sender == Row_Widgets(row).check) return Move_GroupBoxs();
}

bool TFParGen::FormShow(const std::string& pargen_path)
{
    path_ = pargen_path;
    ParameterSet set;
    try {
        set = Load_Parameters(pargen_path);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());
        return false;
    }
    Put_Fields(set);
    Move_GroupBoxs();
    return true;
}

void TFParGen::Btn_OKClick()
{
    const ParameterSet set = Read_Fields();
    if (std::optional<int> failed = Controllo_Dati(set)) {
        App_Messages().Error(Text(*failed));
        if (std::optional<Par> field = Checked_Field(*failed)) Go_To_Field(*field);
        return;
    }
    const std::vector<Device_Value_Change> changes = Device_Value_Changes(set);
    if (!changes.empty() && !App_Messages().Confirm(Changes_Question(changes))) {
        Go_To_Field(changes.front().field);
        return;
    }
    try {
        Save_Parameters(set, path_);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());  // the screen stays open with the user's input
        return;
    }
    accept();
}

// The caption the screen shows for the field of `par`; octets are named by their row and number.
// After a failed check the user lands in the field to mend: its panel opens, the group scrolls
// to it and it takes the focus. A field the layout hides is left alone with the message.
void TFParGen::Go_To_Field(Par par)
{
    auto entry = std::find_if(fields_.begin(), fields_.end(),
                              [par](const auto& f) { return f.first == par; });
    if (entry == fields_.end() || entry->second->isHidden()) return;
    QWidget* field = entry->second;
    for (const Panel_Spec& spec : Panels) {
        QtCollapsiblePanel* panel = Panel_Widget(spec.panel);
        if (panel->isAncestorOf(field)) panel->Set_Collapsed(false);
    }
    CPG->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

int TFParGen::Show_Modal(const std::string& pargen_path)
{
    if (!FormShow(pargen_path)) return QDialog::Rejected;
    return Run_Modal(*this);
}

bool TFParGen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == ".")
        if (Dot_Key(qobject_cast<QWidget*>(watched))) return true;
    if (event->type() == QEvent::Wheel && Scroll_Group(static_cast<QWheelEvent*>(event)))
        return true;
    if (watched == P_Button && event->type() == QEvent::Resize) {
        Btn_OK->move(P_Button->width() - OK_Right, Button_Y);
        Btn_Cancel->move(P_Button->width() - Cancel_Right, Button_Y);
    }
    return QDialog::eventFilter(watched, event);
}

// The dot is never typed into an octet: it hands the focus to the next octet of the chain when
// that one can take it, with its text selected so the next digits replace it.
bool TFParGen::Dot_Key(QWidget* octet)
{
    for (const std::vector<QWidget*>& chain : dot_chains_) {
        auto it = std::find(chain.begin(), chain.end(), octet);
        if (it == chain.end()) continue;
        if (++it != chain.end() && (*it)->isVisible() && (*it)->isEnabled()) {
            (*it)->setFocus(Qt::TabFocusReason);
            qobject_cast<QLineEdit*>(*it)->selectAll();
        }
        return true;
    }
    return false;
}

// Over the panel group the wheel scrolls the group by the system's number of lines per notch,
// whatever control lies under the pointer.
bool TFParGen::Scroll_Group(QWheelEvent* event)
{
    QWidget* viewport = CPG->viewport();
    if (!viewport->rect().contains(viewport->mapFromGlobal(event->globalPosition().toPoint())))
        return false;
    const int delta = event->angleDelta().y();
    if (delta == 0) return false;  // a sideways wheel is not a scroll of the group
    const auto step = delta > 0 ? QAbstractSlider::SliderSingleStepSub
                                : QAbstractSlider::SliderSingleStepAdd;
    for (int i = 0; i < QApplication::wheelScrollLines(); ++i)
        CPG->verticalScrollBar()->triggerAction(step);
    return true;
}

QtCollapsiblePanel* TFParGen::Panel_Widget(Panel panel) const
{
    return panels_[static_cast<int>(panel)];
}

const QtParamRow& TFParGen::Row_Widgets(Row row) const { return rows_[static_cast<int>(row)]; }
