/*
 * Builds each panel's row list from the row table, then decides which rows a panel shows, at what
 * y, and how tall it becomes. DMX, Ethernet and NTP stack all their rows. MQTT, WiFi and TLS read
 * the current values and add only the rows those values call for. Packer keeps the running y and
 * the placed rows, and Done sizes the panel from the last row placed. Any row that is never added
 * stays hidden.
 */
#include "params/ParameterLayout.h"

#include <array>

namespace {

using namespace Row_Geometry;

struct Row_Info {
    Panel panel;
    Row_Kind kind;
};

// Both this array and the Row enum expand CFG_SCREEN_ROWS in the same order, so Rows[int(row)] is
// that row's entry.
const Row_Info Rows[] = {
#define CFG_ROW_INFO(row, panel, kind) {Panel::panel, Row_Kind::kind},
    CFG_SCREEN_ROWS(CFG_ROW_INFO)
#undef CFG_ROW_INFO
};
constexpr int Row_Count = static_cast<int>(std::size(Rows));

std::array<std::vector<Row>, Panel_Count> Make_Panel_Rows()
{
    std::array<std::vector<Row>, Panel_Count> rows;
    // Rows are appended in table order, which the row list defines as each panel's top-to-bottom
    // order.
    for (int i = 0; i < Row_Count; ++i) rows[static_cast<int>(Rows[i].panel)].push_back(Row(i));
    return rows;
}

// Places rows one under the other from `y` on, each `Step` below the previous.
class Packer {
public:
    explicit Packer(int y = First_Y) : y_(y) {}
    Packer& Add(Row row)
    {
        shown_.push_back({row, y_});
        y_ += Step;
        return *this;
    }
    Packer& Add_If(bool condition, Row row) { return condition ? Add(row) : *this; }
    // Rows placed by a rule of their own.
    Packer& Add_At(Row row, int y)
    {
        shown_.push_back({row, y});
        // The running y restarts below the row placed here, so later Add calls continue from it
        // rather than from the old position.
        y_ = y + Step;
        return *this;
    }
    // The height follows from the last row placed.
    Panel_Layout Done() const
    {
        // Every layout adds at least one row before calling Done, and every panel has rows in the
        // table, so shown_ is not empty here.
        const Row_Place& last = shown_.back();
        // For example, an Edit row placed at y 12 gives 12 - 3 + 21 + 24 + 12 = 66.
        return {shown_, Field_Top(last.row, last.y) + Field_Height(last.row) + Header_Height +
                            Bottom_Margin};
    }

private:
    int y_;
    std::vector<Row_Place> shown_;
};

Panel_Layout Lay_Out_Fixed(Panel panel)
{
    Packer p;
    for (Row row : Panel_Rows(panel)) p.Add(row);
    return p.Done();
}

Panel_Layout Lay_Out_MQTT(const ParameterSet& v)
{
    bool will = v.Get_Flag(Par::MQTT_WillFlag);
    Packer p;
    p.Add(Row::MQTT_Server).Add(Row::MQTT_Server_Port).Add(Row::MQTT_Client_ID);
    p.Add(Row::MQTT_Keep_Alive).Add(Row::MQTT_Clean_Session).Add(Row::MQTT_WillFlag);
    // The four will rows are added only while the will flag is on, so the username row moves up
    // four steps when it is off.
    p.Add_If(will, Row::MQTT_Will_TopicName).Add_If(will, Row::MQTT_Will_Message);
    p.Add_If(will, Row::MQTT_Will_Retained).Add_If(will, Row::MQTT_Will_QoS);
    return p.Add(Row::MQTT_Username).Add(Row::MQTT_Password).Done();
}

void Add_Address_Rows(Packer& p)
{
    p.Add(Row::WiFi_IP).Add(Row::WiFi_SM).Add(Row::WiFi_GAT).Add(Row::WiFi_DNS);
}

void Add_DHCP_Rows(Packer& p, const ParameterSet& v)
{
    bool dhcp = v.Get_Flag(Par::WiFi_EN_DHCP);
    p.Add(Row::WiFi_En_DHCP).Add_If(dhcp, Row::WiFi_DHCP_First_IP);
    p.Add_If(dhcp, Row::WiFi_DHCP_SM).Add_If(dhcp, Row::WiFi_Lease_Time);
}

Panel_Layout Lay_Out_Access_Point(Packer& p, const ParameterSet& v)
{
    Add_Address_Rows(p);
    p.Add(Row::WiFi_Port).Add(Row::WiFi_SSID).Add(Row::WiFi_Secure_Type);
    // Security index 0 gets no password row.
    p.Add_If(v.Get_Index(Par::WiFi_Secure_Type) != 0, Row::WiFi_Password);
    Add_DHCP_Rows(p, v);
    return p.Add(Row::WiFi_Max_Client).Add(Row::WiFi_Channel).Done();
}

Panel_Layout Lay_Out_Client(Packer& p, const ParameterSet& v)
{
    p.Add(Row::WiFi_IP_Auto);
    // With an automatic address, the name row takes the place of the four address rows.
    if (v.Get_Flag(Par::WiFi_IP_Auto))
        p.Add(Row::WiFi_Name);
    else
        Add_Address_Rows(p);
    return p.Add(Row::WiFi_Port).Add(Row::WiFi_SSID).Add(Row::WiFi_Password).Done();
}

// WiFi Direct, or no type chosen: every row that a check may name can be seen.
Panel_Layout Lay_Out_Other_WiFi(Packer& p, const ParameterSet& v)
{
    Add_Address_Rows(p);
    Add_DHCP_Rows(p, v);
    return p.Add(Row::WiFi_Port).Add(Row::WiFi_SSID).Add(Row::WiFi_Password).Done();
}

Panel_Layout Lay_Out_WiFi(const ParameterSet& v)
{
    Packer p;
    p.Add(Row::WiFi_Type);
    switch (v.Get_Index(Par::WiFi_Type)) {
    case 0:
        return Lay_Out_Access_Point(p, v);
    case 1:
        return Lay_Out_Client(p, v);
    default:
        return Lay_Out_Other_WiFi(p, v);
    }
}

Panel_Layout Lay_Out_TLS(const ParameterSet& v)
{
    Packer p;
    p.Add(Row::TLS_Enable);
    // With TLS off, only the check box shows, and the panel is 12 + 17 + 24 + 12 = 65 high.
    if (!v.Get_Flag(Par::TLS_Enable)) return p.Done();
    const int server_y = First_Y + Step;
    p.Add(Row::TLS_En_Server_Auth);
    // Without server authentication this is 68, the same y that Add would have used.
    int client_y = server_y + Step;
    if (v.Get_Flag(Par::TLS_En_Server_Auth)) {
        p.Add(Row::TLS_Server_Cert);
        // The next check box goes one row below the top of the certificate box, not its label.
        client_y = Field_Top(Row::TLS_Server_Cert, server_y + Step) + Step;
    }
    p.Add_At(Row::TLS_En_Client_Auth, client_y);
    if (v.Get_Flag(Par::TLS_En_Client_Auth))
        p.Add(Row::TLS_Client_Cert)
            .Add(Row::TLS_Client_Cert_Key)
            .Add(Row::TLS_Client_Cert_Key_Pass);
    return p.Done();
}

}  // namespace

Panel Panel_Of(Row row) { return Rows[static_cast<int>(row)].panel; }

Row_Kind Kind_Of(Row row) { return Rows[static_cast<int>(row)].kind; }

const std::vector<Row>& Panel_Rows(Panel panel)
{
    // The lists are built once, on the first call, and shared by every later call.
    static const std::array<std::vector<Row>, Panel_Count> rows = Make_Panel_Rows();
    return rows[static_cast<int>(panel)];
}

int Field_Top(Row row, int y)
{
    // A check box alone has no label, so its top is the row's y itself.
    if (Kind_Of(row) == Row_Kind::Check) return y;
    // The server certificate box stands higher than the other fields, and the client
    // authentication row below it is placed from that box.
    if (row == Row::TLS_Server_Cert) return y - Server_Cert_Above;
    return y - Field_Above;
}

int Field_Height(Row row)
{
    switch (Kind_Of(row)) {
    case Row_Kind::List:
        return List_Height;
    case Row_Kind::Memo:
        return Memo_Height;
    case Row_Kind::Check:
        return Check_Height;
    default:
        return Edit_Height;
    }
}

Panel_Layout Lay_Out(Panel panel, const ParameterSet& values)
{
    switch (panel) {
    case Panel::MQTT:
        return Lay_Out_MQTT(values);
    case Panel::WiFi:
        return Lay_Out_WiFi(values);
    case Panel::TLS:
        return Lay_Out_TLS(values);
    default:
        return Lay_Out_Fixed(panel);
    }
}
