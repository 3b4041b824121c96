/*
 * Stores each parameter in a text slot or an integer slot indexed by its Par value. The table
 * supplies each slot's name, kind and stored default. Set_Stored and Stored convert between the
 * file's text and these slots. Every getter and setter asserts that the parameter's kind matches
 * the slot it touches.
 */
#include "params/ParameterSet.h"

#include "common/TextRules.h"

#include <cassert>

namespace {

const Par_Info Table[] = {
#define CFG_PAR_INFO(name, kind, def, size) {#name, Par_Kind::kind, def, size},
    CFG_PARAMETERS(CFG_PAR_INFO)
#undef CFG_PAR_INFO
};
// The table is indexed by Par, so its length must equal the enum's count.
static_assert(std::size(Table) == Par_Count);

int Slot(Par p) { return static_cast<int>(p); }

std::array<Par, Par_Count> Make_All()
{
    std::array<Par, Par_Count> all{};
    for (int i = 0; i < Par_Count; ++i) all[i] = static_cast<Par>(i);
    return all;
}

}  // namespace

const Par_Info& Info(Par p) { return Table[Slot(p)]; }

const std::array<Par, Par_Count>& All_Parameters()
{
    static const std::array<Par, Par_Count> all = Make_All();
    return all;
}

ParameterSet::ParameterSet()
{
    // Defaults pass through the same reading rule as text read from the file.
    for (Par p : All_Parameters()) Set_Stored(p, Info(p).def);
}

ParameterSet ParameterSet::Defaults()
{
    ParameterSet set;
    // This is the only difference between a new project and an existing file with the element
    // missing.
    set.Set_Text(Par::MQTT_ASync_Send_Time, "10");
    return set;
}

const std::string& ParameterSet::Get_Text(Par p) const
{
    assert(Info(p).kind == Par_Kind::Text);
    return text_[Slot(p)];
}

bool ParameterSet::Get_Flag(Par p) const
{
    assert(Info(p).kind == Par_Kind::Exact || Info(p).kind == Par_Kind::Number);
    // The setters store only 0 or 1, and any nonzero value reads as on.
    return number_[Slot(p)] != 0;
}

int ParameterSet::Get_Index(Par p) const
{
    assert(Info(p).kind == Par_Kind::Index);
    return number_[Slot(p)];
}

void ParameterSet::Set_Text(Par p, std::string text)
{
    assert(Info(p).kind == Par_Kind::Text);
    text_[Slot(p)] = std::move(text);
}

void ParameterSet::Set_Flag(Par p, bool on)
{
    assert(Info(p).kind == Par_Kind::Exact || Info(p).kind == Par_Kind::Number);
    number_[Slot(p)] = on ? 1 : 0;
}

void ParameterSet::Set_Index(Par p, int index)
{
    assert(Info(p).kind == Par_Kind::Index);
    // For WiFi_Type, which has 3 items, the value 2 is kept and the value 3 becomes -1.
    number_[Slot(p)] = index >= 0 && index < Info(p).list_size ? index : -1;
}

void ParameterSet::Set_Stored(Par p, std::string_view stored)
{
    const Par_Info& info = Info(p);
    switch (info.kind) {
    case Par_Kind::Text:
        Set_Text(p, std::string(stored));
        break;
    case Par_Kind::Exact:
        // Exact comparison, so text such as " 1" leaves the flag off.
        Set_Flag(p, stored == "1");
        break;
    case Par_Kind::Number:
        Set_Flag(p, Text_To_Int(stored, 0) == 1);
        break;
    case Par_Kind::Index:
        // Text that is no number falls back to the default item; a number outside the list
        // chooses none.
        Set_Index(p, Text_To_Int(stored, Text_To_Int(info.def, 0)));
        break;
    }
}

std::string ParameterSet::Stored(Par p) const
{
    switch (Info(p).kind) {
    case Par_Kind::Text:
        return text_[Slot(p)];
    case Par_Kind::Exact:
    case Par_Kind::Number:
        return Get_Flag(p) ? "1" : "0";
    case Par_Kind::Index:
        break;
    }
    // Index parameters reach this line from the switch above, so no item chosen is written as
    // "-1".
    return std::to_string(Get_Index(p));
}
