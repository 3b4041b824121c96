#include "cli/CheckCommand.h"

#include "cli/CliOutput.h"
#include "common/FileError.h"
#include "common/FileReader.h"
#include "common/Messages.h"
#include "common/XmlDocument.h"
#include "dmx/DmxEditor.h"
#include "image/DeviceValueChanges.h"
#include "params/ParGenFile.h"
#include "params/ParameterFileCheck.h"
#include "texts/TextCatalogue.h"
#include "topics/TopicEditor.h"

#include <optional>

namespace {

// One editor: the file it edits and the checks its OK button runs, as if it were opened on the
// project folder's files and confirmed unchanged. An editor may need more files than the one it
// edits, so each check gets the whole folder. Editors join this table in the order of their steps.
struct Editor_Check {
    const char* file;
    std::optional<std::string> (*check)(const std::string& dir);
};

const Editor_Check Editor_Checks[] = {
    {"ParGen.xml",
     [](const std::string& dir) { return Check_Parameter_File(dir + "/ParGen.xml"); }},
    // The DMX direction in ParGen.xml picks the table that is shown, and so checked.
    {"MQTT_Set_Topic.xml",
     [](const std::string& dir) {
         return Check_Topic_Files(dir + "/ParGen.xml", dir + "/MQTT_Set_Topic.xml");
     }},
    // The channel count in ParGen.xml sets how many rows are checked.
    {"DMX_Default_Values.xml",
     [](const std::string& dir) {
         return Check_DMX_Files(dir + "/ParGen.xml", dir + "/DMX_Default_Values.xml");
     }},
};

// The editor's failing message, or the reason one of its files cannot be read.
std::optional<std::string> Failure(const Editor_Check& editor, const std::string& dir)
{
    try {
        return editor.check(dir);
    } catch (const FileError& e) {
        return std::string(e.what());
    }
}

// A message about one of the project's files, headed by the file's name.
constexpr int About_File = 4887;

const std::string& Node_Kind(pugi::xml_node node)
{
    switch (node.type()) {
    case pugi::node_comment: return Text(4881);
    case pugi::node_pi: return Text(4882);
    case pugi::node_doctype: return Text(4883);
    default: return Text(4884);
    }
}

// A file whose first node is no element leaves nothing for the editors to find below it, so every
// value reads as its default. The product has always read such files that way, so it is no
// failure; but it is seldom what the file's author meant, and nothing else would show it.
void Warn_If_Values_Are_Hidden(const std::string& path)
{
    try {
        if (!Project_File_Present(path)) return;
        XmlDocument doc;
        doc.Load_File(path);
        if (doc.Root().type() == pugi::node_element) return;
        App_Messages().Warning(Filled_Text(4880, {path, Node_Kind(doc.Root())}));
    } catch (const FileError&) {
        // The editor's check has already said why the file cannot be read.
    }
}

// Values the device would receive other than they read, named by their element; the screen's
// OK asks about the same values.
void Warn_Of_Changed_Values(const std::string& dir)
{
    try {
        for (const Device_Value_Change& change :
             Device_Value_Changes(Load_Parameters(dir + "/ParGen.xml"))) {
            const std::string text = Device_Value_Change_Text(change, Info(change.field).name);
            App_Messages().Warning(Filled_Text(About_File, {"ParGen.xml", text}));
        }
    } catch (const FileError&) {
        // The parameter check has already said why the file cannot be read.
    }
}

}  // namespace

int Run_Check(const std::string& dir)
{
    if (!Is_Project_Folder(dir)) return 1;
    int status = 0;
    for (const Editor_Check& editor : Editor_Checks) {
        if (std::optional<std::string> message = Failure(editor, dir)) {
            Print_Text(About_File, {editor.file, *message});
            status = 1;
        }
        Warn_If_Values_Are_Hidden(dir + "/" + editor.file);
    }
    Warn_Of_Changed_Values(dir);
    return status;
}
