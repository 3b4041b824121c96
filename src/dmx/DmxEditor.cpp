/*
 * Ties the DMX table functions to one editing session. Open builds and fills a fresh table before
 * it replaces Values. Set_Lang rewrites the header row and the hints. Save runs the check, keeps a
 * .bak copy when the save would lose rows, then writes. Check_DMX_Files gives the same check with
 * no editor at all.
 */
#include "dmx/DmxEditor.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/Messages.h"
#include "texts/TextCatalogue.h"

namespace {
constexpr int Text_Backup_Kept = 4907;
}

void Dmx_Editor::Open(const std::string& pargen_path, const std::string& values_path)
{
    // The new table is built and filled before Values is touched, so a FileError thrown here
    // leaves the editor unchanged.
    Table table = Make_DMX_Table(Read_DMX_Channels(pargen_path));
    Load_DMX_Values(values_path, table);
    // Row 0 holds the headers. Copying them from the old table keeps the texts Set_Lang wrote.
    for (int c = 0; c < table.Columns(); ++c) table.Set_Cell(c, 0, Values.Cell(c, 0));
    Values = std::move(table);
    values_path_ = values_path;
    // The undo steps belong to the table just replaced.
    editing_.History().Clear();
}

void Dmx_Editor::Set_Lang()
{
    Set_DMX_Headers(Values);
    hints_ = DMX_Hints();
}

bool Dmx_Editor::Controllo_dati() const
{
    std::optional<int> row = First_Bad_DMX_Row(Values);
    if (!row) return true;
    App_Messages().Error(DMX_Error_Message(*row));
    return false;
}

bool Dmx_Editor::Save()
{
    if (!Controllo_dati()) return false;
    std::string backup;
    try {
        // Row 0 is the header, so the channel count is Rows() - 1. For example, with 16 channels
        // and a file whose 18th Row has a mnemonic, this is true and the backup is written before
        // the save.
        if (Rows_Beyond_Hold_Data(values_path_, Values.Rows() - 1)) {
            backup = values_path_ + ".bak";
            Write_File_Replacing(backup, Read_File(values_path_));
        }
        Save_DMX_Values(values_path_, Values);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());  // the editor stays open with the user's values
        return false;
    }
    // The warning comes only after the new file has been written.
    if (!backup.empty()) App_Messages().Warning(Text(Text_Backup_Kept) + backup);
    return true;
}

std::optional<std::string> Check_DMX_Files(const std::string& pargen_path,
                                           const std::string& values_path)
{
    Table table = Make_DMX_Table(Read_DMX_Channels(pargen_path));
    Load_DMX_Values(values_path, table);
    if (std::optional<int> row = First_Bad_DMX_Row(table)) return DMX_Error_Message(*row);
    return std::nullopt;
}
