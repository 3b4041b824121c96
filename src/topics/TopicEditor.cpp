/*
 * Holds both topic tables and drives them for the editor screen. Open loads the DMX direction and
 * both tables. The row buttons, cell edits, pastes and undo act on whichever table DMX_Type shows,
 * and record their steps in editing_. Save runs the checks, asks about data rows after the list,
 * keeps a .bak when the write would drop rows the file holds, and then writes. topics_path_ and
 * file_rows_ are set only by Open, so Save relies on Open having run first. Check_Topic_Files runs
 * the same opening and checks without a screen.
 */
#include "topics/TopicEditor.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/Messages.h"
#include "common/RowOperations.h"
#include "texts/TextCatalogue.h"

#include <algorithm>

namespace {

constexpr int Text_Delete_Question = 723;
constexpr int Text_Rows_Beyond = 4904;
constexpr int Text_Backup_Kept = 4905;
constexpr int Text_Row = 4901;
constexpr int Text_List_Ends = 4906;

}  // namespace

Topic_Editor::Topic_Editor()
    : Pub(Make_Topic_Table(Topic_Table::Publish)), Sub(Make_Topic_Table(Topic_Table::Subscribe))
{
}

void Topic_Editor::Open(const std::string& pargen_path, const std::string& topics_path)
{
    // Both files are read into locals first, and members are assigned only after both reads
    // succeed. A FileError from either read therefore leaves the editor as it was.
    const int dmx_type = Read_DMX_Type(pargen_path);
    Table pub = Pub;
    Table sub = Sub;
    const Topic_File_Rows rows = Load_Topics(topics_path, pub, sub);
    Pub = std::move(pub);
    Sub = std::move(sub);
    DMX_Type = dmx_type;
    file_rows_ = rows;
    topics_path_ = topics_path;
    Do_Copy_Pub = Do_Copy_Sub = false;
    editing_.History().Clear();
}

std::optional<std::string> Topic_Editor::Opening_Warning() const
{
    const int rows = Shown() == Topic_Table::Publish ? file_rows_.publish : file_rows_.subscribe;
    // file_rows_ holds the counts from before the tables cut them. For example, 1030 publish rows
    // with publish shown gives the warning followed by 6.
    if (rows <= Topic_Rows) return std::nullopt;
    return Text(Text_Rows_Beyond) + std::to_string(rows - Topic_Rows);
}

void Topic_Editor::Set_Lang()
{
    Set_Topic_Headers(Pub, Topic_Table::Publish);
    Set_Topic_Headers(Sub, Topic_Table::Subscribe);
    Hint_MQTT_Set_Topic_Pub = Topic_Hints(Topic_Table::Publish);
    Hint_MQTT_Set_Topic_Sub = Topic_Hints(Topic_Table::Subscribe);
}

bool Topic_Editor::Btn_DelRowClick(int r)
{
    if (!App_Messages().Confirm(Text(Text_Delete_Question) + std::to_string(r))) return false;
    editing_.History().Record_Delete(Active(), r);
    Delete_Row(Active(), r);
    return true;
}

bool Topic_Editor::Btn_InsRowClick(int r)
{
    editing_.History().Record_Insert(Active(), r);
    Insert_Row(Active(), r);
    return true;
}

void Topic_Editor::Btn_CopyRowClick(int r)
{
    Copy_Row(Active(), r);
    // Sets the flag of the shown table and clears the other, so at most one table has a pending
    // copy.
    Do_Copy_Pub = Shown() == Topic_Table::Publish;
    Do_Copy_Sub = Shown() == Topic_Table::Subscribe;
}

bool Topic_Editor::Btn_PasteRowClick(int r)
{
    const bool copied = Shown() == Topic_Table::Publish ? Do_Copy_Pub : Do_Copy_Sub;
    // The step is recorded before Paste_Row changes the row. Any result other than Pasted forgets
    // it, so a refused paste leaves no empty undo step.
    editing_.History().Record(Active(), r, r);
    Paste_Result result = Paste_Row(Active(), r, copied, [] {
        return App_Messages().Confirm(Text(Text_Row_Used));
    });
    if (result != Paste_Result::Pasted) editing_.History().Forget_Last();
    switch (result) {
    case Paste_Result::Pasted:
        return true;
    case Paste_Result::Not_Copied:
        App_Messages().Error(Text(Text_Copy_First));
        return false;
    case Paste_Result::Wrong_Column_Count:
        App_Messages().Error(Text(Text_Copy_Mismatch));
        return false;
    case Paste_Result::Declined:
        return false;
    }
    // Reached only for a value outside the four cases, which keeps the return defined.
    return false;
}

void Topic_Editor::Edit_Cell(int col, int row, std::string text)
{
    editing_.Edit_Cell(Active(), col, row, std::move(text));
}

bool Topic_Editor::Paste_Text(Cell_Pos at, std::string_view text)
{
    return editing_.Paste_Text(Active(), at, text);
}

std::string Topic_Editor::Copy_Text(const std::vector<int>& cols, int first_row, int last_row) const
{
    return Table_Editing::Copy_Text(Active(), cols, first_row, last_row);
}

bool Topic_Editor::Fill_Cells(const std::vector<int>& cols, int first_row, int last_row,
                              const std::string& text)
{
    return editing_.Fill_Cells(Active(), cols, first_row, last_row, text);
}

std::optional<int> Topic_Editor::Undo() { return editing_.Undo(Active()); }

bool Topic_Editor::Controllo_dati() const
{
    // The global qualifier calls the free check function rather than this member of the same name.
    std::optional<Topic_Error> error = ::Controllo_dati(Active(), Shown());
    if (!error) return true;
    App_Messages().Error(Topic_Error_Message(*error));
    return false;
}

// The first row without a topic ends what is saved; rows from there on that hold data would be
// dropped without a word, so the user decides.
bool Topic_Editor::Rows_After_The_List_May_Go() const
{
    const Table& table = Active();
    // end is the first row with a blank topic. With 3 listed rows, rows 4 up to the last row are
    // scanned. The first used row found triggers a single question, which names row end rather
    // than the used row.
    const int end = Listed_Rows(table) + 1;
    for (int r = end; r < table.Rows(); ++r)
        if (Row_Used(table, r))
            return App_Messages().Confirm(Text(Text_Row) + std::to_string(end) +
                                          Text(Text_List_Ends));
    return true;
}

bool Topic_Editor::Save()
{
    // Both gates run before any file work; a No in the question returns false and keeps the editor
    // open.
    if (!Controllo_dati() || !Rows_After_The_List_May_Go()) return false;
    try {
        // Cleared on every save so that the backup warning of an earlier save is not shown again.
        backup_path_.clear();
        // The backup is taken before Save_Topics replaces the file, so it holds the previous
        // content.
        Keep_Backup_If_Rows_Are_Dropped();
        Save_Topics(topics_path_, Pub, Sub, DMX_Type);
    } catch (const FileError& e) {
        App_Messages().Error(e.what());  // the editor stays open with the user's rows
        return false;
    }
    if (!backup_path_.empty()) App_Messages().Warning(Text(Text_Backup_Kept) + backup_path_);
    return true;
}

void Topic_Editor::Keep_Backup_If_Rows_Are_Dropped()
{
    if (!File_Exists(topics_path_)) return;
    // drops starts true and stays true when counting throws, so a file that cannot be read is
    // copied before being overwritten.
    bool drops = true;  // a file that no longer reads is kept as it is
    try {
        const Topic_File_Rows rows = Count_Topic_Rows(topics_path_);
        const bool publish = Shown() == Topic_Table::Publish;
        const int other = publish ? rows.subscribe : rows.publish;
        const int shown = publish ? rows.publish : rows.subscribe;
        // Save_Topics always writes the other direction's list empty, so any rows there would be
        // lost. Shown rows beyond Topic_Rows were never loaded, so they would be lost too.
        drops = other > 0 || shown > Topic_Rows;
    } catch (const FileError&) {
    }
    if (!drops) return;
    backup_path_ = topics_path_ + ".bak";
    // Replaces any earlier .bak with the current file.
    Write_File_Replacing(backup_path_, Read_File(topics_path_));
}

std::optional<std::string> Check_Topic_Files(const std::string& pargen_path,
                                             const std::string& topics_path)
{
    // A fresh editor is used, so nothing from a screen's editor affects the result. A FileError
    // from Open reaches the caller.
    Topic_Editor editor;
    editor.Open(pargen_path, topics_path);
    std::optional<Topic_Error> error = Controllo_dati(editor.Active(), editor.Shown());
    if (!error) return std::nullopt;
    return Topic_Error_Message(*error);
}
