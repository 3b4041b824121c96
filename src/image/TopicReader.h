#pragma once
// Reads the topic tables (MQTT_Set_Topic.xml) into the subscribe and publish lists of the MQTT
// record.
#include "image/ImageRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

// "STRING" 0, "INT" 1, "FLOAT" 2, "BASE64" 3 after trimming and upper-casing; anything else 0.
uint16_t Data_Type_Code(std::string_view text);

// The text without any carriage-return or line-feed character.
std::string Strip_Line_Breaks(std::string_view text);

// Fills the topic lists according to mqtt.Mode (set by Read_Parameters beforehand). A missing
// file leaves both lists empty. Throws FileError when the file is not well-formed, lacks
// MQTT_Publish or MQTT_Subscribe, or a row's QoS is missing or not a whole number.
void Read_Topics(TMQTT& mqtt, const std::string& path);
