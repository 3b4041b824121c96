/*
 * Tests Topics_To_Csv and Topics_From_Csv for the publish and subscribe tables. Export writes a
 * fixed header of the stored columns, then each listed row up to the first blank topic, with CRLF
 * line ends and quoted fields. Import matches columns by header name, sets cells as the editor
 * would, and replaces every earlier row. It throws FileError naming the file and, where it
 * applies, the spreadsheet line. The last test shows that an import which fails leaves the table
 * as it was.
 */
#include "common/FileError.h"
#include "topics/TopicCsv.h"
#include "topics/TopicTables.h"

#include <gtest/gtest.h>

namespace {

// The exact publish header export writes, CRLF included.
const char* Publish_Header =
    "Topic,Retained,QoS,DataType,Dimension,Position,IPAddress,InputTemplate,Template,OnChange,"
    "OnCMD,OnTimer,Time,Mnemonic\r\n";
const char* Subscribe_Header =
    "Topic,Retained,QoS,DataType,Dimension,Position,IPAddress,Port,EthType,InputTemplate,"
    "Template,Mnemonic\r\n";

// The message Topics_From_Csv gives for the text, or "" when it reads it.
std::string Import_Error(const std::string& text, Topic_Table which)
{
    // A fresh table per call, so earlier cases cannot affect later ones.
    Table table = Make_Topic_Table(which);
    try {
        Topics_From_Csv(text, "t.csv", which, table);
    } catch (const FileError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(TopicCsv, ExportHasTheStoredAttributesAndTheListedRows)
{
    Table pub = Make_Topic_Table(Topic_Table::Publish);
    // These 13 values fill columns 1 to 13. The template holds a quote, a comma and a line break,
    // so its field must be quoted.
    const std::vector<std::string> row = {"a/b", "Y", "1", "Int", "2", "10", "10.0.0.9", "in",
                                          "say \"x\", then\nmore", "N", "N", "Y", "500"};
    for (size_t c = 0; c < row.size(); ++c) pub.Set_Cell(static_cast<int>(c) + 1, 1, row[c]);
    // Column 17 is exported as Mnemonic, while column 14 is not written at all.
    pub.Set_Cell(17, 1, "m");
    pub.Set_Cell(14, 1, "never stored");
    // Row 2 has a blank topic, so row 3 is not exported.
    pub.Set_Cell(1, 3, "after the blank topic of row 2");
    // Inner quotes are doubled and the bare \n stays inside the quoted field.
    EXPECT_EQ(Topics_To_Csv(pub, Topic_Table::Publish),
              std::string(Publish_Header) +
                  "a/b,Y,1,Int,2,10,10.0.0.9,in,\"say \"\"x\"\", then\nmore\",N,N,Y,500,m\r\n");

    Table sub = Make_Topic_Table(Topic_Table::Subscribe);
    // A table with no listed rows exports only its header.
    EXPECT_EQ(Topics_To_Csv(sub, Topic_Table::Subscribe), Subscribe_Header);
}

TEST(TopicCsv, ImportTakesColumnsByNameAndCellsAsTheEditorWould)
{
    Table sub = Make_Topic_Table(Topic_Table::Subscribe);
    sub.Set_Cell(1, 3, "old row");
    // The mark is skipped before the header, and the columns come in an order unlike the table's.
    const std::string text =
        "\xEF\xBB\xBFMnemonic,DataType,Topic,Retained,EthType\r\n"
        "\"m,1\",float,x/y,y, udp \r\n"
        ",,,,\n";  // a blank topic is read; it ends the list only when checked and saved
    Topics_From_Csv(text, "t.csv", Topic_Table::Subscribe, sub);
    EXPECT_EQ(sub.Cell(14, 1), "m,1");
    // "float" becomes "Float", "y" becomes "Y", and " udp " is trimmed to "UDP".
    EXPECT_EQ(sub.Cell(4, 1), "Float");
    EXPECT_EQ(sub.Cell(1, 1), "x/y");
    EXPECT_EQ(sub.Cell(2, 1), "Y");
    EXPECT_EQ(sub.Cell(9, 1), "UDP");
    EXPECT_EQ(sub.Cell(3, 1), "");   // a column the header leaves out
    // Columns 12 and 13 are not in the file but still read "N", in row 1 and in the blank row 2.
    EXPECT_EQ(sub.Cell(12, 1), "N");  // never stored: as a loaded row holds it
    EXPECT_EQ(sub.Cell(13, 2), "N");
    EXPECT_EQ(sub.Cell(1, 3), "");  // every earlier row is gone
    EXPECT_EQ(sub.Cell(12, 3), "");
    // Column 0 keeps the row number even though the row's cells were cleared.
    EXPECT_EQ(sub.Cell(0, 3), "3");

    Table again = Make_Topic_Table(Topic_Table::Subscribe);
    // Exporting what was imported and importing it again must give the same text.
    Topics_From_Csv(Topics_To_Csv(sub, Topic_Table::Subscribe), "t.csv", Topic_Table::Subscribe,
                    again);
    EXPECT_EQ(Topics_To_Csv(again, Topic_Table::Subscribe),
              Topics_To_Csv(sub, Topic_Table::Subscribe));
}

TEST(TopicCsv, ImportRefusesWhatTheTableCannotHold)
{
    // Twelve fields, one for each column of the subscribe header.
    const std::string row = "t,,0,Int,4,0,,,,,,\r\n";
    struct Case {
        std::string text;
        Topic_Table which;
        std::string message;
    };
    // Column names are case-sensitive, as "topic" shows. Empty text has no header and so no Topic
    // column. Too few and too many fields are both refused.
    const Case cases[] = {
        {"Topic,Colour\r\n", Topic_Table::Subscribe,
         "The file \"t.csv\" names the column \"Colour\", which the subscribe table does not have "
         "(its columns are Topic, Retained, QoS, DataType, Dimension, Position, IPAddress, Port, "
         "EthType, InputTemplate, Template, Mnemonic)"},
        {"Topic,Port\r\n", Topic_Table::Publish,
         "The file \"t.csv\" names the column \"Port\", which the publish table does not have "
         "(its columns are Topic, Retained, QoS, DataType, Dimension, Position, IPAddress, "
         "InputTemplate, Template, OnChange, OnCMD, OnTimer, Time, Mnemonic)"},
        {"Topic,QoS,QoS\r\n", Topic_Table::Publish,
         "The file \"t.csv\" names the column \"QoS\" twice"},
        {"QoS,DataType\r\n0,Int\r\n", Topic_Table::Publish,
         "The file \"t.csv\" has no Topic column"},
        {"", Topic_Table::Publish, "The file \"t.csv\" has no Topic column"},
        {"topic\r\n", Topic_Table::Publish,
         "The file \"t.csv\" names the column \"topic\", which the publish table does not have "
         "(its columns are Topic, Retained, QoS, DataType, Dimension, Position, IPAddress, "
         "InputTemplate, Template, OnChange, OnCMD, OnTimer, Time, Mnemonic)"},
        {Subscribe_Header + row + "t,,7,Int,4,0,,,,,,\r\n", Topic_Table::Subscribe,
         "The file \"t.csv\", line 3: the column QoS does not take \"7\""},
        {"Topic,Retained\r\nt,yes\r\n", Topic_Table::Subscribe,
         "The file \"t.csv\", line 2: the column Retained does not take \"yes\""},
        {"Topic,DataType\r\nt,Double\r\n", Topic_Table::Publish,
         "The file \"t.csv\", line 2: the column DataType does not take \"Double\""},
        // Lines count as a spreadsheet's rows: the quoted line break starts no new one.
        {"Topic,Template,QoS\r\n\"a\",\"x\r\ny\",1\r\nb,,\r\nc\r\n", Topic_Table::Publish,
         "The file \"t.csv\", line 4: 1 field where the header has 3 fields"},
        {"Topic,QoS\r\nt,0,\r\n", Topic_Table::Publish,
         "The file \"t.csv\", line 2: 3 fields where the header has 2 fields"},
    };
    for (const Case& c : cases) EXPECT_EQ(Import_Error(c.text, c.which), c.message) << c.text;
}

TEST(TopicCsv, ImportTakesAtMostTheTablesRowsAndChangesNothingOnError)
{
    // Exactly Topic_Rows data lines, which fills the table.
    std::string text = "Topic\r\n";
    for (int r = 1; r <= Topic_Rows; ++r) text += "t" + std::to_string(r) + "\r\n";
    Table pub = Make_Topic_Table(Topic_Table::Publish);
    Topics_From_Csv(text, "t.csv", Topic_Table::Publish, pub);
    EXPECT_EQ(Listed_Rows(pub), Topic_Rows);

    // A snapshot to show that the failed imports below change nothing.
    const Table before = pub;
    EXPECT_THROW(Topics_From_Csv(text + "one more\r\n", "t.csv", Topic_Table::Publish, pub),
                 FileError);
    // 1025 rows: one more than the table holds.
    EXPECT_EQ(Import_Error(text + "one more\r\n", Topic_Table::Publish),
              "The file \"t.csv\" holds 1025 topic rows; a table takes at most 1024");
    // The first row is valid and the second fails, yet not even the first row is applied.
    EXPECT_THROW(Topics_From_Csv("Topic,QoS\r\nfirst,0\r\nsecond,7\r\n", "t.csv",
                                 Topic_Table::Publish, pub),
                 FileError);
    // The exports are compared, since that covers every stored column of every listed row.
    EXPECT_EQ(Topics_To_Csv(pub, Topic_Table::Publish),
              Topics_To_Csv(before, Topic_Table::Publish));
}
