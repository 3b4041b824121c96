#pragma once
// ParGen.xml: the project file of the communication parameters.
#include "params/ParameterSet.h"

#include <string>

class XmlDocument;

// The parameters stored in the file, or the defaults of a new project when the file does not
// exist. Elements are found by name under the document's first node, whatever it is; a missing
// element takes its default. Throws FileError when the file cannot be read or is not
// well-formed XML.
ParameterSet Load_Parameters(const std::string& path);
// The parameters of a document already read, by the same rules.
ParameterSet Parameters_Of(const XmlDocument& doc);

// Replaces the whole file with the 80 values in table order under the root Par_Gen, followed by
// the version comment. Throws FileError when the file cannot be written; the old file then stays
// whole.
void Save_Parameters(const ParameterSet& set, const std::string& path);
// The text Save_Parameters writes.
std::string Parameters_Text(const ParameterSet& set);
