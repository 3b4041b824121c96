#include "cli/TopicsCommand.h"

#include "cli/CliOutput.h"
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/Messages.h"
#include "topics/TopicCsv.h"
#include "topics/TopicEditor.h"

#include <cstdio>

namespace {

std::string Topics_Path(const std::string& dir) { return dir + "/MQTT_Set_Topic.xml"; }

// The topic editor as the configurator opens it on the project; throws FileError.
void Open_Editor(Topic_Editor& editor, const std::string& dir)
{
    editor.Open(dir + "/ParGen.xml", Topics_Path(dir));
}

void Export(const std::string& dir, const std::optional<std::string>& file)
{
    Topic_Editor editor;
    Open_Editor(editor, dir);
    // The rows beyond the table's end are not in the export, as they are not in the editor.
    if (std::optional<std::string> warning = editor.Opening_Warning())
        App_Messages().Warning(*warning);
    const std::string csv = Topics_To_Csv(editor.Active(), editor.Shown());
    if (!file) {
        std::fwrite(csv.data(), 1, csv.size(), stdout);
        return;
    }
    Write_File_Replacing(*file, csv);
    Print_Text(4871, {*file});
}

}  // namespace

int Run_Topics_Export(const std::string& dir, const std::optional<std::string>& file)
{
    if (!Is_Project_Folder(dir)) return 1;
    try {
        Export(dir, file);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());
        return 1;
    }
    return 0;
}

int Run_Topics_Import(const std::string& dir, const std::string& file)
{
    if (!Is_Project_Folder(dir)) return 1;
    Topic_Editor editor;
    try {
        Open_Editor(editor, dir);
        Topics_From_Csv(Read_File(file), file, editor.Shown(), editor.Active());
    } catch (const FileError& e) {
        App_Messages().Error(e.what());
        return 1;
    }
    // The editor's OK: its checks, then the file, keeping a .bak when rows of the file are
    // dropped. A line whose Topic is blank ends the list there, so the lines after it are
    // neither checked nor saved.
    if (!editor.Save()) return 1;
    Print_Text(4871, {Topics_Path(dir)});
    return 0;
}
