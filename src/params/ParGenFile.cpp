/*
 * Loads and saves a ParameterSet as the Par_Gen XML file. A missing file loads as
 * ParameterSet::Defaults(); otherwise each parameter takes the text of its element. Saving writes
 * one element per parameter in All_Parameters order, then a version comment, and replaces the file
 * with that text.
 */
#include "params/ParGenFile.h"

#include "common/FileWriter.h"
#include "common/XmlDocument.h"
#include "common/XmlSafeText.h"

namespace {
const char* Root_Name = "Par_Gen";
const char* Version_Comment = "SW_VERSION = 1.000";
}  // namespace

ParameterSet Load_Parameters(const std::string& path)
{
    if (!Project_File_Present(path)) return ParameterSet::Defaults();
    XmlDocument doc;
    doc.Load_File(path);
    return Parameters_Of(doc);
}

ParameterSet Parameters_Of(const XmlDocument& doc)
{
    pugi::xml_node root = doc.Root();
    ParameterSet set;
    for (Par p : All_Parameters())
        if (pugi::xml_node element = Child_Element(root, Info(p).name))  // the first of that name counts
            set.Set_Stored(p, Node_Text(element));
    return set;
}

std::string Parameters_Text(const ParameterSet& set)
{
    XmlDocument doc;
    pugi::xml_node root = doc.Reset(Root_Name);
    for (Par p : All_Parameters()) {
        pugi::xml_node element = root.append_child(Info(p).name);
        std::string value = set.Stored(p);
        // An empty value leaves its element empty, so every parameter still gets an element.
        if (!value.empty()) element.text().set(Xml_Safe_Text(value).c_str());
    }
    doc.Append_Comment(Version_Comment);
    return doc.To_String();
}

void Save_Parameters(const ParameterSet& set, const std::string& path)
{
    // The text is fully built before Write_File_Replacing is called, so an exception while
    // building it leaves the existing file untouched.
    Write_File_Replacing(path, Parameters_Text(set));
}
