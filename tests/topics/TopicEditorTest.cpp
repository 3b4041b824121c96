/*
 * Drives Topic_Editor, which loads both the publish and the subscribe table from
 * MQTT_Set_Topic.xml and shows the one that the DMX_DMX value in ParGen.xml selects. Each test
 * writes those files into a temporary project and opens the editor. It then changes cells and
 * checks the shown table, the messages MessageRecorder caught, the undo history and what Save
 * leaves on disk. Queued answers are used one per question, in the order the questions are asked.
 * Open must come before Fill or Topics, because both work on the table Active returns.
 */
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/RowOperations.h"
#include "topics/TopicEditor.h"

#include "MessageRecorder.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct Editor : testing::Test {
    TempDir project;
    MessageRecorder messages;
    Topic_Editor editor;

    void SetUp() override { editor.Set_Lang(); }
    // Writes ParGen.xml with the given DMX_DMX value. The tests show that 0 makes the publish
    // table the shown one, while 1 or a missing file shows the subscribe table.
    void Direction(int dmx)
    {
        project.Write("ParGen.xml",
                      "<Par_Gen><DMX_DMX>" + std::to_string(dmx) + "</DMX_DMX></Par_Gen>");
    }
    void Open() { editor.Open(project.File("ParGen.xml"), project.File("MQTT_Set_Topic.xml")); }
    // A valid subscribe or publish row.
    void Fill(int r, const std::string& topic)
    {
        // Column 1 is the Topic, 3 QoS, 4 Data Type, 5 Dimension and 6 Position, and Retained in
        // column 2 is left empty. The cells are set on the table directly, so Fill adds nothing to
        // the undo history, which UndoTakesBackEachChange relies on.
        Table& t = editor.Active();
        t.Set_Cell(1, r, topic);
        t.Set_Cell(3, r, "0");
        t.Set_Cell(4, r, "Int");
        t.Set_Cell(5, r, "4");
        t.Set_Cell(6, r, "0");
    }
    // Joins the Topic of rows 1 to 4 with a ';' after each, so "t1;t3;;;" means t1 and t3 are in
    // rows 1 and 2 and rows 3 and 4 are empty.
    std::string Topics() const
    {
        std::string s;
        for (int r = 1; r <= 4; ++r) s += editor.Active().Cell(1, r) + ";";
        return s;
    }
};

}  // namespace

TEST_F(Editor, TheDirectionPicksTheShownTableAndBothAreLoaded)
{
    project.Write("MQTT_Set_Topic.xml",
                  "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"p\"/></MQTT_Publish>"
                  "<MQTT_Subscribe><row Topic=\"s\"/></MQTT_Subscribe></MQTT_Set_Topic>");
    Open();  // no ParGen.xml: output
    EXPECT_EQ(editor.Shown(), Topic_Table::Subscribe);
    EXPECT_EQ(editor.Pub.Cell(1, 1), "p");
    EXPECT_EQ(editor.Active().Cell(1, 1), "s");
    Direction(0);
    Open();
    EXPECT_EQ(editor.Shown(), Topic_Table::Publish);
    EXPECT_EQ(editor.Active().Cell(0, 0), "N");
    EXPECT_EQ(editor.Active().Cell(9, 0), "Template");
    EXPECT_EQ(editor.Hints(Topic_Table::Publish)[8], "Insert the Template");
    EXPECT_EQ(editor.Hints(Topic_Table::Subscribe).size(), 14u);
}

TEST_F(Editor, BrokenFilesLeaveTheEditorAsItWas)
{
    Open();
    Fill(1, "kept");
    project.Write("MQTT_Set_Topic.xml", "<MQTT_Set_Topic>");
    EXPECT_THROW(Open(), FileError);
    EXPECT_EQ(editor.Active().Cell(1, 1), "kept");
    EXPECT_EQ(project.Read("MQTT_Set_Topic.xml"), "<MQTT_Set_Topic>");
}

TEST_F(Editor, RowButtonsAskAndActOnTheShownTableOnly)
{
    Direction(0);
    Open();
    editor.Sub.Set_Cell(1, 1, "hidden table");
    for (int r = 1; r <= 3; ++r) Fill(r, "t" + std::to_string(r));

    // The first delete question is declined and the second is accepted, one answer per call.
    messages.answers = {false, true};
    EXPECT_FALSE(editor.Btn_DelRowClick(2));
    EXPECT_EQ(messages.Last(), "Are you sure to delete the Row number 2");
    EXPECT_TRUE(editor.Btn_DelRowClick(2));
    EXPECT_EQ(Topics(), "t1;t3;;;");
    EXPECT_TRUE(editor.Btn_InsRowClick(1));
    EXPECT_EQ(Topics(), ";t1;t3;;");
    EXPECT_EQ(editor.Sub.Cell(1, 1), "hidden table");

    messages.shown.clear();
    EXPECT_FALSE(editor.Btn_PasteRowClick(1));
    EXPECT_EQ(messages.Last(), "Error!!! Copy a valid row before Paste it");
    editor.Btn_CopyRowClick(2);
    EXPECT_TRUE(editor.Do_Copy_Pub);
    EXPECT_FALSE(editor.Do_Copy_Sub);
    EXPECT_TRUE(editor.Btn_PasteRowClick(1));  // a free row: no question
    EXPECT_EQ(Topics(), "t1;t1;t3;;");
    // Row 3 holds t3, so this paste asks first, and the queued no leaves the table as it was.
    messages.answers = {false};
    EXPECT_FALSE(editor.Btn_PasteRowClick(3));
    EXPECT_EQ(messages.Last(), "Row Already used. Do you want to overwrite the values?");
    EXPECT_EQ(Topics(), "t1;t1;t3;;");

    // A copy made in the other direction's editor session leaves this table without a copy.
    Direction(1);
    Open();
    EXPECT_FALSE(editor.Btn_PasteRowClick(1));
    EXPECT_EQ(messages.Last(), "Error!!! Copy a valid row before Paste it");
    editor.Do_Copy_Sub = true;  // a publish row is on the clipboard: another width
    EXPECT_FALSE(editor.Btn_PasteRowClick(1));
    EXPECT_EQ(messages.Last(), "Error in the Copy values!!! Copy a valid row before Paste it");
}

TEST_F(Editor, UndoTakesBackEachChange)
{
    Open();
    Fill(1, "a");
    Fill(2, "b");
    messages.answers = {true};
    editor.Btn_DelRowClick(1);
    editor.Edit_Cell(1, 1, "typed");
    // The pair is column then row, so x lands in row 3 and y in row 4.
    editor.Paste_Text({1, 3}, "x\ny\n");
    EXPECT_EQ(Topics(), "typed;;x;y;");
    // Each Undo returns the row where the undone change began: 3 for this paste, then 1 for the
    // edit and 1 for the deletion. It returns std::nullopt once nothing is left, because the cells
    // set by Fill were never recorded.
    EXPECT_EQ(editor.Undo(), 3);
    EXPECT_EQ(Topics(), "typed;;;;");
    EXPECT_EQ(editor.Undo(), 1);
    EXPECT_EQ(Topics(), "b;;;;");
    EXPECT_EQ(editor.Undo(), 1);
    EXPECT_EQ(Topics(), "a;b;;;");
    EXPECT_EQ(editor.Undo(), std::nullopt);
}

TEST_F(Editor, PastedCellsAColumnRefusesAreNamedInOneWarning)
{
    Direction(0);
    Open();
    // Topic, Retained, QoS, Data Type, Dimension, Position, Template, OnChange...
    EXPECT_TRUE(editor.Paste_Text({1, 1},
                                  "a/b\ty\t7\tint\t2\t10\n"
                                  "c/d\tmaybe\t1\tDouble\t4\t0\t$VALUE$\tN\tN\tN\t\tm\tbeyond\n"));
    // In row 1, y is taken as Y and int as Int, while QoS 7 is refused. In row 2, maybe and Double
    // are refused and $VALUE$ skips hidden columns 7 and 8. Since m reaches column 17, columns 14
    // to 16 are passed over too, so beyond finds no column and counts as outside the table.
    const Table& t = editor.Active();
    EXPECT_EQ(t.Cell(2, 1), "Y");
    EXPECT_EQ(t.Cell(3, 1), "");  // refused
    EXPECT_EQ(t.Cell(4, 1), "Int");
    EXPECT_EQ(t.Cell(9, 2), "$VALUE$");  // hidden columns 7 and 8 are passed over
    EXPECT_EQ(t.Cell(17, 2), "m");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.Last(),
              "These cells were not pasted because their column does not take the value:\n"
              "Row 1, QoS: \"7\"\nRow 2, Retained: \"maybe\"\nRow 2, Data Type: \"Double\"\n\n"
              "Cells outside the table were left out: 1");
}

TEST_F(Editor, SaveChecksFirstAndKeepsABackupWhenRowsAreDropped)
{
    const std::string old_file =
        "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"p\" QoS=\"0\"/></MQTT_Publish>"
        "<MQTT_Subscribe/></MQTT_Set_Topic>";
    project.Write("MQTT_Set_Topic.xml", old_file);
    Open();  // output: the publish row will be dropped
    Fill(1, "s");
    // An empty Data Type makes Save fail its check before anything is written.
    editor.Active().Set_Cell(4, 1, "");
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(messages.Last(), "Error row 1!! [MQTT Subscribe] Data Type must be selected");
    EXPECT_EQ(project.Read("MQTT_Set_Topic.xml"), old_file);

    editor.Active().Set_Cell(4, 1, "Int");
    // This time the publish row is lost from the file, so the old file is first copied to the .bak
    // name and the message names that copy.
    EXPECT_TRUE(editor.Save());
    EXPECT_EQ(project.Read("MQTT_Set_Topic.xml.bak"), old_file);
    EXPECT_EQ(messages.Last(),
              "Rows that this save does not keep (the table of the other DMX direction, or rows "
              "after row 1024) are still in the previous file, kept as: " +
                  project.File("MQTT_Set_Topic.xml.bak"));
    EXPECT_NE(project.Read("MQTT_Set_Topic.xml").find("<MQTT_Publish/>"), std::string::npos);

    // Nothing else to drop: no new backup and no message.
    std::filesystem::remove(project.File("MQTT_Set_Topic.xml.bak"));
    messages.shown.clear();
    Open();
    EXPECT_TRUE(editor.Save());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(File_Exists(project.File("MQTT_Set_Topic.xml.bak")));
}

TEST_F(Editor, RowsAfterABlankTopicAreOnlyDroppedWhenTheUserSaysSo)
{
    Open();
    Fill(1, "a");
    Fill(3, "c");
    editor.Active().Set_Cell(2, 2, "Y");  // a check mark alone holds no data
    // Row 3 holds data after the blank Topic of row 2. With no answer queued the question is
    // declined, Save returns false and no topic file is made.
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(messages.Last(), "Row 2 has no Topic, so the list ends there: the rows from there on "
                               "that hold data will not be saved. Save anyway?");
    EXPECT_FALSE(File_Exists(project.File("MQTT_Set_Topic.xml")));
    messages.answers = {true};
    EXPECT_TRUE(editor.Save());
    EXPECT_EQ(Count_Topic_Rows(project.File("MQTT_Set_Topic.xml")).subscribe, 1);
    // With row 3 blank, nothing after the gap holds data, so the next save asks nothing.
    editor.Active().Blank_Row(3);
    messages.shown.clear();
    EXPECT_TRUE(editor.Save());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Editor, RowsBeyondTheTableAreAnnouncedAndKeptAside)
{
    std::string rows;
    for (int i = 0; i < 1026; ++i)
        rows += "<row Topic=\"t\" QoS=\"0\" DataType=\"Int\" Dimension=\"4\" Position=\"0\"/>";
    project.Write("MQTT_Set_Topic.xml", "<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe>" + rows +
                                            "</MQTT_Subscribe></MQTT_Set_Topic>");
    Open();
    ASSERT_TRUE(editor.Opening_Warning());
    EXPECT_EQ(*editor.Opening_Warning(),
              "The topic file holds more rows in this table than the editor shows (1024). OK keeps "
              "the first 1024 rows and drops the others. Rows after row 1024: 2");
    // Saving drops the two rows beyond 1024, so the previous file is kept as .bak first.
    EXPECT_TRUE(editor.Save());
    EXPECT_TRUE(File_Exists(project.File("MQTT_Set_Topic.xml.bak")));
    Open();
    EXPECT_FALSE(editor.Opening_Warning());
}

TEST_F(Editor, AFailedWriteKeepsTheEditorOpenWithItsRows)
{
    Open();
    Fill(1, "s");
    // The topic path lies in a folder that does not exist, yet this Open succeeds.
    editor.Open(project.File("ParGen.xml"), project.File("no/such/folder/MQTT_Set_Topic.xml"));
    Fill(1, "s");
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "error");
    EXPECT_EQ(editor.Active().Cell(1, 1), "s");
}
