#pragma once
// The large project the benchmarks work on: 1024 publish rows with long topics, templates and
// mnemonics, full TLS material and 512 DMX values, filling bank 2 to just under its 524,288
// bytes. DMX input, so the topic editor shows the publish table.
#include <string>

// Writes ParGen.xml, MQTT_Set_Topic.xml, DMX_Default_Values.xml and an empty bin/ into `dir`.
void Write_Project(const std::string& dir);

// A fresh copy of the project in a temporary folder, removed afterwards.
struct Project_Dir {
    std::string path;
    Project_Dir();
    ~Project_Dir();
};
