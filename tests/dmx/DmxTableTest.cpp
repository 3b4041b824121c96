/*
 * Checks the DMX default-value table: the channel count read from ParGen.xml, loading
 * DMX_Default_Values.xml into a table, the 0-to-255 check, and the editor's open and save round
 * trip. In the table, column 0 holds the row number, column 1 the value and column 2 the mnemonic.
 * The free functions are tested on their own. The Dmx_Project fixture drives Dmx_Editor on a
 * temporary project folder: it writes ParGen.xml before Open and reads the saved file back
 * afterwards. A failed save or open is expected to leave both the file on disk and the editor's
 * cells untouched.
 */
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "dmx/DmxEditor.h"
#include "dmx/DmxTable.h"

#include "MessageRecorder.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Builds count identical Row elements in the attribute order the editor saves them, so
// Values_File(Rows(n)) can be compared byte for byte with a saved file.
std::string Rows(int count, const char* value = "7", const char* mnemonic = "m")
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += std::string("<Row Default_Value=\"") + value + "\" Mnemonic=\"" + mnemonic + "\"/>";
    return s;
}

// Wraps the rows in the root element and adds the trailing version comment that every saved file
// is expected to end with.
std::string Values_File(const std::string& rows)
{
    return "<DMX_Default_Values>" + rows + "</DMX_Default_Values><!--SW_VERSION = 1.000-->";
}

// The fixture's members: project is the temporary folder, messages collects the texts the editor
// shows, and editor is opened on that folder's two files.
struct Dmx_Project : testing::Test {
    TempDir project;
    MessageRecorder messages;
    Dmx_Editor editor;

    void Channels(const std::string& n)
    {
        project.Write("ParGen.xml",
                      "<Par_Gen><DMX_Num_Channels>" + n + "</DMX_Num_Channels></Par_Gen>");
    }
    void Open() { editor.Open(project.File("ParGen.xml"), project.File("DMX_Default_Values.xml")); }
    std::string Saved() { return project.Read("DMX_Default_Values.xml"); }
};

}  // namespace

// A missing file, a missing element, empty or non-numeric text, and any count of 0 or less or
// above 512 all fall back to 512. A leading $ reads hexadecimal, so "$20" gives 32. A file that is
// not well-formed throws instead of falling back.
TEST(DmxTable, ChannelCountFromTheParameterFile)
{
    TempDir dir;
    // Nothing has been written to the folder yet, so this is the missing-file case.
    EXPECT_EQ(Read_DMX_Channels(dir.File("ParGen.xml")), 512);
    struct Case {
        const char* text;
        int channels;
    };
    const Case cases[] = {{"24", 24}, {"100", 100}, {"512", 512}, {"$20", 32}, {"", 512},
                          {"many", 512}, {"12", 12}, {"0", 512}, {"-5", 512}, {"513", 512},
                          {"10000000", 512}};
    for (const Case& c : cases) {
        dir.Write("ParGen.xml", std::string("<Par_Gen><DMX_Num_Channels>") + c.text +
                                    "</DMX_Num_Channels></Par_Gen>");
        EXPECT_EQ(Read_DMX_Channels(dir.File("ParGen.xml")), c.channels) << c.text;
    }
    dir.Write("ParGen.xml", "<Par_Gen/>");
    EXPECT_EQ(Read_DMX_Channels(dir.File("ParGen.xml")), 512);
    dir.Write("ParGen.xml", "<Par_Gen><DMX_Num_Channels>24</Par_Gen>");
    EXPECT_THROW(Read_DMX_Channels(dir.File("ParGen.xml")), FileError);
}

// Values are loaded as text without validation, so 0xFF and 999 stay as written. A row without
// Default_Value shows 0, a row without Mnemonic shows an empty mnemonic, and comments are not
// counted as rows. Rows past the file's end are reset to 0 and empty, even where the table held
// text before.
TEST(DmxTable, LoadingTakesValuesUnchangedAndFillsTheRest)
{
    TempDir dir;
    dir.Write("v.xml", Values_File("<Row Default_Value=\"0xFF\" Mnemonic=\"wash\"/><!--c-->"
                                   "<Row Mnemonic=\"no value\"/><Row Default_Value=\"999\"/>"));
    Table t = Make_DMX_Table(100);
    t.Set_Cell(2, 50, "left over");
    EXPECT_EQ(Load_DMX_Values(dir.File("v.xml"), t), 3);
    EXPECT_EQ(t.Cell(1, 1), "0xFF");
    EXPECT_EQ(t.Cell(2, 1), "wash");
    EXPECT_EQ(t.Cell(1, 2), "0");
    EXPECT_EQ(t.Cell(2, 2), "no value");
    EXPECT_EQ(t.Cell(1, 3), "999");
    EXPECT_EQ(t.Cell(2, 3), "");
    EXPECT_EQ(t.Cell(1, 100), "0");
    EXPECT_EQ(t.Cell(2, 50), "");
    EXPECT_EQ(t.Cell(0, 100), "100");

    Table small = Make_DMX_Table(2);
    EXPECT_EQ(Load_DMX_Values(dir.File("v.xml"), small),
              3);  // the surplus row is counted, not shown
    // The table keeps its header row plus two channel rows; the third row from the file is not
    // added.
    EXPECT_EQ(small.Rows(), 3);
}

// Accepted forms include decimal, 0x and $ hexadecimal, an x prefix and leading blanks. Trailing
// blanks, empty text, letters, negatives and values over 255 are bad. The result is the 1-based
// row of the first bad value, so 256 in row 3 is reported before -1 in row 5.
TEST(DmxTable, TheFirstBadRowIsReported)
{
    struct Case {
        std::vector<const char*> values;
        std::optional<int> bad;
    };
    const Case cases[] = {
        {{"0", "255", "0xFF", "$0A", "x10", " 7"}, std::nullopt},
        {{"0", "0", "256", "0", "-1"}, 3},
        {{"0", ""}, 2},
        {{"abc"}, 1},
        {{"7 "}, 1},  // nothing may follow the number
    };
    for (const Case& c : cases) {
        Table t = Make_DMX_Table(static_cast<int>(c.values.size()));
        for (size_t i = 0; i < c.values.size(); ++i)
            t.Set_Cell(1, static_cast<int>(i) + 1, c.values[i]);
        EXPECT_EQ(First_Bad_DMX_Row(t), c.bad) << c.values.back();
    }
    EXPECT_EQ(DMX_Error_Message(7), "Error row 7!! Default Value must be between 0 and 255");
}

// With neither file present, the editor shows a header row plus 512 channels and saves 512 rows of
// 0 with an empty mnemonic, without showing a message.
TEST_F(Dmx_Project, ANewProjectSaves512ZeroRows)
{
    Open();
    EXPECT_EQ(editor.Values.Rows(), 513);
    EXPECT_TRUE(editor.Save());
    std::string expected = "<DMX_Default_Values>";
    for (int i = 0; i < 512; ++i) expected += "<Row Default_Value=\"0\" Mnemonic=\"\"/>";
    EXPECT_EQ(Saved(), expected + "</DMX_Default_Values><!--SW_VERSION = 1.000-->");
    EXPECT_TRUE(messages.shown.empty());
}

// Values are saved exactly as typed, so 0xFF is not turned into 255. In the mnemonic, the quote,
// ampersand and less-than are escaped while the greater-than is written as is. A fresh editor
// reopening the file sees the same three columns.
TEST_F(Dmx_Project, RoundTripKeepsValuesAsTyped)
{
    Channels("3");
    Open();
    editor.Values.Set_Cell(1, 1, "0xFF");
    editor.Values.Set_Cell(2, 2, "Front \"wash\" & <spot>");
    editor.Values.Set_Cell(1, 3, "255");
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Saved(),
              "<DMX_Default_Values><Row Default_Value=\"0xFF\" Mnemonic=\"\"/>"
              "<Row Default_Value=\"0\" Mnemonic=\"Front &quot;wash&quot; &amp; &lt;spot>\"/>"
              "<Row Default_Value=\"255\" Mnemonic=\"\"/></DMX_Default_Values>"
              "<!--SW_VERSION = 1.000-->");
    Dmx_Editor again;
    again.Open(project.File("ParGen.xml"), project.File("DMX_Default_Values.xml"));
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(again.Values.Cell(c, r), editor.Values.Cell(c, r));
}

// The save is refused at the first bad row, row 3 rather than row 5, and the file on disk keeps
// its previous 24 rows.
TEST_F(Dmx_Project, ABadValueKeepsTheFileAndTheEditor)
{
    Channels("24");
    project.Write("DMX_Default_Values.xml", Values_File(Rows(24)));
    Open();
    editor.Values.Set_Cell(1, 3, "256");
    editor.Values.Set_Cell(1, 5, "-1");
    EXPECT_FALSE(editor.Save());
    EXPECT_EQ(messages.Last(), "Error row 3!! Default Value must be between 0 and 255");
    EXPECT_EQ(Saved(), Values_File(Rows(24)));
}

// A file holding 512 rows, opened with 24 channels, shows 25 table rows and saves 24. Because the
// dropped rows held data, the old file is kept as a .bak next to it and a message names that path.
TEST_F(Dmx_Project, FewerChannelsDropTheSurplusAndKeepABackupWhenItHeldData)
{
    Channels("24");
    project.Write("DMX_Default_Values.xml", Values_File(Rows(512)));
    Open();
    EXPECT_EQ(editor.Values.Rows(), 25);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Saved(), Values_File(Rows(24)));
    EXPECT_EQ(project.Read("DMX_Default_Values.xml.bak"), Values_File(Rows(512)));
    EXPECT_EQ(messages.Last(), "Channels beyond the project's channel count are not kept by this "
                               "save; the previous file was kept as: " +
                                   project.File("DMX_Default_Values.xml.bak"));

    // Surplus rows of "0" without a mnemonic hold nothing worth a backup.
    std::filesystem::remove(project.File("DMX_Default_Values.xml.bak"));
    // Ten surplus rows of 0 with empty mnemonics are dropped without a backup or a message.
    project.Write("DMX_Default_Values.xml", Values_File(Rows(24) + Rows(10, "0", "")));
    // Cleared so that the check below sees only what this second open and save showed.
    messages.shown.clear();
    Open();
    ASSERT_TRUE(editor.Save());
    EXPECT_FALSE(File_Exists(project.File("DMX_Default_Values.xml.bak")));
    EXPECT_TRUE(messages.shown.empty());
}

// Rows 11 to 100 have no counterpart in the file, so they show 0 with an empty mnemonic.
TEST_F(Dmx_Project, MoreChannelsThanRowsShowZeros)
{
    Channels("100");
    project.Write("DMX_Default_Values.xml", Values_File(Rows(10)));
    Open();
    EXPECT_EQ(editor.Values.Cell(1, 10), "7");
    EXPECT_EQ(editor.Values.Cell(1, 11), "0");
    EXPECT_EQ(editor.Values.Cell(2, 100), "");
}

// The failed Open must not replace the cell edited after the first Open, and nothing is written
// back to the broken file.
TEST_F(Dmx_Project, BrokenFilesLeaveEverythingAsItWas)
{
    Channels("3");
    Open();
    editor.Values.Set_Cell(1, 1, "9");
    project.Write("DMX_Default_Values.xml", "<DMX_Default_Values><Row>");
    EXPECT_THROW(Open(), FileError);
    EXPECT_EQ(editor.Values.Cell(1, 1), "9");
    EXPECT_EQ(Saved(), "<DMX_Default_Values><Row>");
    // A values file that does not exist is not an error and yields no result, while a broken one
    // throws FileError.
    EXPECT_EQ(Check_DMX_Files(project.File("ParGen.xml"), project.File("nothing.xml")),
              std::nullopt);
    EXPECT_THROW(
        Check_DMX_Files(project.File("ParGen.xml"), project.File("DMX_Default_Values.xml")),
        FileError);
}
