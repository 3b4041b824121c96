#pragma once
// The DMX default value editor between its opening and its OK, without widgets: the channel
// table, the cell editing shared with the other editors, the check and the save. The screen
// binds its controls to this; messages go through App_Messages.
#include "common/TableEditing.h"
#include "texts/PasteTexts.h"
#include "dmx/DmxTable.h"

#include <optional>
#include <string>
#include <vector>

class Dmx_Editor {
public:
    // Reads the channel count and the values; forgets the undo steps. Throws FileError when a
    // file is not well-formed; the editor is then unchanged.
    void Open(const std::string& pargen_path, const std::string& values_path);
    void Set_Lang();
    const std::vector<std::string>& Hints() const { return hints_; }

    Table_Editing& Editing() { return editing_; }

    // On the first bad row shows its message and returns false.
    bool Controllo_dati() const;
    // OK: the check, then the file. Before a save that drops rows of the file holding a value
    // other than "0" or a mnemonic (the channel count went down), the previous file is kept
    // beside it as .bak and the user is told. Returns true when the file was written.
    bool Save();

    Table Values = Make_DMX_Table(DMX_Max_Channels);

private:
    std::string values_path_;
    std::vector<std::string> hints_;
    Table_Editing editing_{Paste_Texts};
};

// The message the editor's OK would show for the project's files as they are, in the
// catalogue's current language; nothing when every value passes. Throws FileError when a file is
// not well-formed.
std::optional<std::string> Check_DMX_Files(const std::string& pargen_path,
                                           const std::string& values_path);
