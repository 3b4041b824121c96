#pragma once
// Reads the project's communication parameters (ParGen.xml) into bank 1 and the MQTT header.
#include "image/ImageRecords.h"

#include <string>

class XmlDocument;

// The MQTT record's start values: empty texts and lists, Mode 0, the fixed structure ids.
void Init_MQTT(TMQTT& mqtt);

// Reads the file at `pargen_path` into the state. A missing file leaves the start values and
// Mode 0; an existing one sets Mode 2 and gives every missing or malformed key its default.
// Throws FileError when the file is not well-formed XML.
void Read_Parameters(CompileState& state, const std::string& pargen_path);
// The same reading of a document already read, as an existing file is read.
void Read_Parameters(CompileState& state, const XmlDocument& doc);
