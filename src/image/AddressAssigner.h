#pragma once
// Places every text, list and record of bank 2's variable region.
#include "image/ImageRecords.h"

#include <cstdint>

// Gives every text, list and record its Record_Offset and every length field its UTF-8 length,
// visiting them in the order Put_MQTT writes them, and sets the two counts. Returns the
// Record_Offset just after the last byte, so bank 2's length is 512 plus the result. The result
// is wide so that a project too large for the bank is seen as such rather than wrapping.
uint64_t Assign_Addresses(TMQTT& mqtt);
