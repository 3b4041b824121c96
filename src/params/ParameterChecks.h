#pragma once
// The checks the parameter screen runs when the user confirms: the address octets, the Wi-Fi
// port, the DHCP lease time, the NTP poll time and the DMX channel count.
#include "params/ParameterSet.h"

#include <optional>

// The text id of the first failing check, in the fixed order of the checks; nothing when every
// check that applies passes.
std::optional<int> Controllo_Dati(const ParameterSet& set);

// The parameter whose check shows the text `text_id`, so the screen can take the user there.
std::optional<Par> Checked_Field(int text_id);
