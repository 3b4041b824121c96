#pragma once
// The three ways bank 2 refers to texts: a zero-terminated text, a based address, and the
// 12-byte string record. Each takes the write position and returns the position after it.
#include "image/ImageRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

// The UTF-8 bytes and a zero byte; nothing at all for an empty text.
size_t Put_String(std::string_view text, size_t pos, std::string& buf);

// base + Record_Offset as u32, also for offset 0.
size_t Put_Address(uint32_t record_offset, size_t pos, std::string& buf,
                   uint32_t base = image::MQTT_Base);

// Address, length, address again; an empty text is three zero words.
size_t Put_MQTTString(const TMQTTString& s, size_t pos, std::string& buf,
                      uint32_t base = image::MQTT_Base);
