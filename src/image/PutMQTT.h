#pragma once
// Serialises the MQTT record: the 174-byte header and the whole variable region of bank 2.
#include "image/ImageRecords.h"

#include <cstdint>
#include <string>

// Writes at `pos` (512 in bank 2) using `base` for every address; expects Assign_Addresses to
// have run. Returns the end position, which is bank 2's length.
size_t Put_MQTT(const TMQTT& mqtt, uint32_t base, size_t pos, std::string& buf);
