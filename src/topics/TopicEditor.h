#pragma once
// The topic editor between its opening and its OK, without widgets: both tables, the DMX
// direction that picks the shown one, the row buttons, the spreadsheet paste, undo, the checks
// and the save. The screen binds its controls to this; messages go through App_Messages.
#include "common/Table.h"
#include "common/TableConveniences.h"
#include "common/TableEditing.h"
#include "texts/PasteTexts.h"
#include "topics/TopicChecks.h"
#include "topics/TopicFile.h"
#include "topics/TopicTables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Topic_Editor {
public:
    Topic_Editor();

    // Reads the DMX direction and both tables, and forgets the copy flags and undo steps.
    // Throws FileError when a file is not well-formed; the editor is then unchanged.
    void Open(const std::string& pargen_path, const std::string& topics_path);
    // What the user must know on opening (rows beyond 1024 that OK would drop), or nothing.
    std::optional<std::string> Opening_Warning() const;

    // Headers and hints in the catalogue's current language.
    void Set_Lang();

    Topic_Table Shown() const
    {
        return DMX_Type == 1 ? Topic_Table::Subscribe : Topic_Table::Publish;
    }
    Table& Table_Of(Topic_Table which) { return which == Topic_Table::Publish ? Pub : Sub; }
    Table& Active() { return Table_Of(Shown()); }
    const Table& Active() const { return Shown() == Topic_Table::Publish ? Pub : Sub; }
    const std::vector<std::string>& Hints(Topic_Table which) const
    {
        return which == Topic_Table::Publish ? Hint_MQTT_Set_Topic_Pub : Hint_MQTT_Set_Topic_Sub;
    }

    // The row buttons, on row r of the shown table; true when the table changed.
    bool Btn_DelRowClick(int r);
    bool Btn_InsRowClick(int r);
    void Btn_CopyRowClick(int r);
    bool Btn_PasteRowClick(int r);

    // A cell of the shown table typed or picked by the user; one undo step.
    void Edit_Cell(int col, int row, std::string text);
    // Tab-separated text from a spreadsheet into the shown table from the data cell `at`; cells
    // a column does not take are skipped and listed in one warning. True when any cell changed.
    bool Paste_Text(Cell_Pos at, std::string_view text);
    // The texts of shown columns `cols` over rows first..last, tab-separated.
    std::string Copy_Text(const std::vector<int>& cols, int first_row, int last_row) const;
    // Fills with one value (empty to clear them) the cells of shown columns `cols` over rows
    // first..last; one undo step, refusals as for a paste.
    bool Fill_Cells(const std::vector<int>& cols, int first_row, int last_row,
                    const std::string& text);
    // The cell editing of both tables, for the screen's block keys.
    Table_Editing& Editing() { return editing_; }
    // Takes the last change of the shown table back; the first row it restored, or nothing.
    std::optional<int> Undo();

    // The checks of the shown table; on the first failure shows its message and returns false.
    bool Controllo_dati() const;
    // OK: the checks, then the file. Rows holding data after the first row without a topic are
    // not saved; the user is asked first, and No keeps the editor open. Before a save that drops
    // rows the file holds (the other direction's table, rows after 1024) the previous file is kept
    // beside it as .bak and the user is told. Returns true when the file was written.
    bool Save();

    Table Pub;
    Table Sub;
    int DMX_Type = 1;
    int Working_Mode = 1;
    bool Do_Copy_Pub = false;
    bool Do_Copy_Sub = false;
    std::vector<std::string> Hint_MQTT_Set_Topic_Pub;
    std::vector<std::string> Hint_MQTT_Set_Topic_Sub;

private:
    bool Rows_After_The_List_May_Go() const;
    void Keep_Backup_If_Rows_Are_Dropped();

    std::string topics_path_;
    Topic_File_Rows file_rows_;
    Table_Editing editing_{Paste_Texts};
    std::string backup_path_;
};

// The message the editor's OK would show for the project's files as they are, in the
// catalogue's current language; nothing when the checks pass. Throws FileError when a file is
// not well-formed.
std::optional<std::string> Check_Topic_Files(const std::string& pargen_path,
                                             const std::string& topics_path);
