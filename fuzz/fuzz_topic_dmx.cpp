// Any bytes as MQTT_Set_Topic.xml and as DMX_Default_Values.xml, through what cfg5210-cli check
// and the two editors run on them: the readers into the editors' tables and the checks of the
// OK buttons. The row counts the readers give agree with the counting, and what they took comes
// back through the editors' saves.
#include "FuzzFiles.h"

#include "common/FileError.h"
#include "common/XmlSafeText.h"
#include "dmx/DmxTable.h"
#include "topics/TopicChecks.h"
#include "topics/TopicFile.h"
#include "topics/TopicTables.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// Made once: building 1024-row tables costs more than the reading, and the readers blank every
// row before they fill any.
struct Topic_Tables {
    Table pub = Make_Topic_Table(Topic_Table::Publish);
    Table sub = Make_Topic_Table(Topic_Table::Subscribe);
    Table& Of(Topic_Table which) { return which == Topic_Table::Publish ? pub : sub; }
};

Topic_Tables& Read_Tables()
{
    static Topic_Tables tables;
    return tables;
}

Topic_Tables& Again_Tables()
{
    static Topic_Tables tables;
    return tables;
}

void Check_Topics(const Table& table, Topic_Table which)
{
    if (std::optional<Topic_Error> error = Controllo_dati(table, which)) {
        if (error->row < 1 || error->row > Listed_Rows(table)) std::abort();
        Topic_Error_Message(*error);
    }
}

// The listed rows of the shown table, read back from the document the editor saves for it.
void Topic_Round_Trip(const Table& shown, Topic_Table which)
{
    const std::string path = Fuzz_File("again.xml");
    Topic_Tables& read = Read_Tables();
    int dmx_type = which == Topic_Table::Subscribe ? 1 : 2;  // the type that shows `which`
    Put_File(path, Topics_Document(read.pub, read.sub, dmx_type));
    Topic_Tables& tables = Again_Tables();
    Load_Topics(path, tables.pub, tables.sub);
    const Table& again = tables.Of(which);
    const std::vector<Topic_Column>& columns = Topic_Columns(which);
    const int listed = Listed_Rows(shown);
    for (int r = 1; r < shown.Rows(); ++r)
        for (int c = 1; c < shown.Columns(); ++c) {
            // Rows after the list are not saved, so they come back blank.
            std::string expected = r > listed                  ? std::string()
                                   : columns[c].attribute      ? Xml_Safe_Text(shown.Cell(c, r))
                                                               : shown.Cell(c, r);
            if (again.Cell(c, r) != expected) std::abort();
        }
}

void Topics(const std::string& path)
{
    Topic_Tables& tables = Read_Tables();
    Topic_File_Rows rows;
    try {
        rows = Load_Topics(path, tables.pub, tables.sub);
    } catch (const FileError&) {
        return;
    }
    Topic_File_Rows counted = Count_Topic_Rows(path);
    if (counted.publish != rows.publish || counted.subscribe != rows.subscribe) std::abort();
    for (Topic_Table which : {Topic_Table::Publish, Topic_Table::Subscribe}) {
        const Table& table = tables.Of(which);
        Check_Topics(table, which);
        Topic_Round_Trip(table, which);
    }
}

void Dmx(const std::string& path, int channels)
{
    Table table = Make_DMX_Table(channels);
    try {
        Load_DMX_Values(path, table);
    } catch (const FileError&) {
        return;
    }
    if (std::optional<int> bad = First_Bad_DMX_Row(table)) {
        if (*bad < 1 || *bad > channels) std::abort();
        DMX_Error_Message(*bad);
    }
    Rows_Beyond_Hold_Data(path, channels);
    const std::string again_path = Fuzz_File("again.xml");
    Put_File(again_path, DMX_Values_Document(table));
    Table again = Make_DMX_Table(channels);
    Load_DMX_Values(again_path, again);
    for (int r = 1; r < table.Rows(); ++r)
        for (int c : {DMX_Value_Col, DMX_Mnemonic_Col})
            if (again.Cell(c, r) != Xml_Safe_Text(table.Cell(c, r))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_File("project.xml");
    Put_File(path, std::string_view(reinterpret_cast<const char*>(data), size));
    Topics(path);
    Dmx(path, DMX_Max_Channels);
    Dmx(path, 1 + static_cast<int>(size % DMX_Max_Channels));
    return 0;
}
