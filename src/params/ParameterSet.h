#pragma once
// The project's communication parameters: one value per element of ParGen.xml, each a text, a
// flag or a list index, described by the table in ParameterTable.h.
#include "params/ParameterTable.h"

#include <array>
#include <string>
#include <string_view>

enum class Par_Kind { Text, Exact, Number, Index };

// The parameters by name, in file order.
enum class Par : int {
#define CFG_PAR_ENUM(name, kind, def, size) name,
    CFG_PARAMETERS(CFG_PAR_ENUM)
#undef CFG_PAR_ENUM
};

inline constexpr int Par_Count = 80;

struct Par_Info {
    const char* name;  // the element name in ParGen.xml
    Par_Kind kind;
    const char* def;   // the default as the file would store it
    int list_size;     // Index only
};

const Par_Info& Info(Par p);
// Every parameter in file order, for loops over the whole set.
const std::array<Par, Par_Count>& All_Parameters();

class ParameterSet {
public:
    // What an element missing from an existing file gives: every table default, with the send
    // time empty.
    ParameterSet();
    // The set of a project without ParGen.xml: the table defaults with the send time "10".
    static ParameterSet Defaults();

    const std::string& Get_Text(Par p) const;
    bool Get_Flag(Par p) const;
    // -1 when no item is chosen.
    int Get_Index(Par p) const;

    void Set_Text(Par p, std::string text);
    void Set_Flag(Par p, bool on);
    // An index outside the list leaves no item chosen (-1).
    void Set_Index(Par p, int index);

    // Takes the text the file stores for `p` by that kind's reading rule.
    void Set_Stored(Par p, std::string_view stored);
    // The text the file stores for `p`: the text itself, "1"/"0" for flags, the decimal index.
    std::string Stored(Par p) const;

    bool operator==(const ParameterSet&) const = default;

private:
    std::array<std::string, Par_Count> text_;  // Text kind
    std::array<int, Par_Count> number_{};      // flags 0/1, indices
};
