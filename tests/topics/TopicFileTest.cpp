/*
 * Checks the topic file format on its own. Loading fills both tables from the publish and
 * subscribe sections, while the written document holds only the table of the given direction and
 * an empty element for the other. Each test builds fresh tables with Make_Topic_Table and works on
 * files in a temporary folder. The round trips show which columns are stored, which get fixed
 * values on load, how text is escaped, where the saved list ends and how the direction is read
 * from ParGen.xml.
 */
#include "common/FileError.h"
#include "topics/TopicFile.h"
#include "topics/TopicTables.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// The attributes are in the order the writer emits them, since documents are compared as whole
// strings. The leading space of the topic is kept, and &#10; stands for a line break.
const char* Publish_Row =
    "<row Topic=\" hall/dim\" Retained=\"Y\" QoS=\"1\" DataType=\"Int\" Dimension=\"2\" "
    "Position=\"10\" IPAddress=\"10.0.0.9\" InputTemplate=\"in$VALUE$\" Template=\"a&#10;b\" "
    "OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"Y\" Time=\"5000\" Mnemonic=\"dimmer\"/>";
// Subscribe rows carry Port and EthType but none of OnChange, OnCMD, OnTimer or Time.
const char* Subscribe_Row =
    "<row Topic=\"stage/1\" Retained=\"N\" QoS=\"2\" DataType=\"Float\" Dimension=\"4\" "
    "Position=\"0\" IPAddress=\"1.2.3.4\" Port=\"502\" EthType=\"UDP\" InputTemplate=\"x\" "
    "Template=\"$VALUE$\" Mnemonic=\"m\"/>";

// The trailing comment matches the one the writer appends, so a file built here can equal a
// written document.
std::string File_With(const std::string& pub, const std::string& sub)
{
    return "<MQTT_Set_Topic><MQTT_Publish>" + pub + "</MQTT_Publish><MQTT_Subscribe>" + sub +
           "</MQTT_Subscribe></MQTT_Set_Topic><!--SW_VERSION = 1.005-->";
}

struct Tables {
    Table pub = Make_Topic_Table(Topic_Table::Publish);
    Table sub = Make_Topic_Table(Topic_Table::Subscribe);
};

}  // namespace

TEST(TopicFile, LoadFillsBothTablesAndTheColumnsNeverStored)
{
    TempDir dir;
    dir.Write("t.xml",
              File_With(Publish_Row, std::string(Subscribe_Row) + "<!--c-->" + Subscribe_Row));
    Tables t;
    t.pub.Set_Cell(1, 5, "left over");
    Topic_File_Rows rows = Load_Topics(dir.File("t.xml"), t.pub, t.sub);
    EXPECT_EQ(rows.publish, 1);
    EXPECT_EQ(rows.subscribe, 2);  // the comment is no row
    EXPECT_EQ(t.pub.Cell(1, 1), " hall/dim");
    EXPECT_EQ(t.pub.Cell(7, 1), "10.0.0.9");
    EXPECT_EQ(t.pub.Cell(9, 1), "a\nb");
    EXPECT_EQ(t.pub.Cell(14, 1), "");
    // Column 14 comes back empty, and columns 15 and 16 read N even though the file holds no
    // values for them.
    EXPECT_EQ(t.pub.Cell(15, 1), "N");
    EXPECT_EQ(t.pub.Cell(16, 1), "N");
    EXPECT_EQ(t.pub.Cell(17, 1), "dimmer");
    EXPECT_EQ(t.pub.Cell(1, 5), "");  // cleared before loading
    EXPECT_EQ(t.pub.Cell(15, 2), "");  // only loaded rows get the fixed values
    // In the subscribe table EthType sits in column 9, the unstored columns are 12 and 13, and
    // Mnemonic moves to 14.
    EXPECT_EQ(t.sub.Cell(9, 2), "UDP");
    EXPECT_EQ(t.sub.Cell(12, 2), "N");
    EXPECT_EQ(t.sub.Cell(13, 2), "N");
    EXPECT_EQ(t.sub.Cell(14, 2), "m");
    EXPECT_EQ(t.sub.Cell(0, 2), "2");
}

TEST(TopicFile, SavingWritesTheShownTableWithHiddenValuesUnchanged)
{
    TempDir dir;
    const std::string original = File_With(Publish_Row, Subscribe_Row);
    dir.Write("t.xml", original);
    Tables t;
    Load_Topics(dir.File("t.xml"), t.pub, t.sub);

    // Direction 0 writes the publish rows exactly as read, values of hidden columns included, and
    // the subscribe section as an empty element.
    EXPECT_EQ(Topics_Document(t.pub, t.sub, 0),
              "<MQTT_Set_Topic><MQTT_Publish>" + std::string(Publish_Row) +
                  "</MQTT_Publish><MQTT_Subscribe/></MQTT_Set_Topic><!--SW_VERSION = 1.005-->");
    EXPECT_EQ(Topics_Document(t.pub, t.sub, 1),
              "<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe>" + std::string(Subscribe_Row) +
                  "</MQTT_Subscribe></MQTT_Set_Topic><!--SW_VERSION = 1.005-->");
    // Any direction but 1 is input.
    EXPECT_EQ(Topics_Document(t.pub, t.sub, 7), Topics_Document(t.pub, t.sub, 0));
}

TEST(TopicFile, MissingAttributesReadEmptyAndAreWrittenEmpty)
{
    TempDir dir;
    dir.Write("t.xml", File_With("<row Topic=\"a\" QoS=\"0\"/>", ""));
    Tables t;
    Load_Topics(dir.File("t.xml"), t.pub, t.sub);
    EXPECT_EQ(t.pub.Cell(10, 1), "");  // OnChange: unticked
    // Every attribute is written even when empty, in one fixed order, so this row is written with
    // all fourteen.
    EXPECT_EQ(Topics_Document(t.pub, t.sub, 0),
              "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"a\" Retained=\"\" QoS=\"0\" "
              "DataType=\"\" Dimension=\"\" Position=\"\" IPAddress=\"\" InputTemplate=\"\" "
              "Template=\"\" OnChange=\"\" OnCMD=\"\" OnTimer=\"\" Time=\"\" Mnemonic=\"\"/>"
              "</MQTT_Publish><MQTT_Subscribe/></MQTT_Set_Topic><!--SW_VERSION = 1.005-->");
}

TEST(TopicFile, TheFirstBlankTopicEndsTheSavedList)
{
    Tables t;
    t.sub.Set_Cell(1, 1, "a");
    // Spaces and a tab count as no Topic even with QoS set, so the list ends before row 2 and row
    // 3 is never written.
    t.sub.Set_Cell(1, 2, " \t");
    t.sub.Set_Cell(3, 2, "1");
    t.sub.Set_Cell(1, 3, "c");
    std::string doc = Topics_Document(t.pub, t.sub, 1);
    EXPECT_NE(doc.find("Topic=\"a\""), std::string::npos);
    EXPECT_EQ(doc.find("Topic=\"c\""), std::string::npos);
    EXPECT_EQ(Listed_Rows(t.sub), 1);
}

TEST(TopicFile, TextsXmlCannotHoldAreReplacedAndLineBreaksSurvive)
{
    TempDir dir;
    Tables t;
    // A control character and the characters XML must escape share the topic. The template holds
    // CR LF and a tab, and the mnemonic is 100 KiB long.
    t.pub.Set_Cell(1, 1, std::string("a\x01") + "b<&\"");
    t.pub.Set_Cell(9, 1, "line1\r\nline2\tend");
    t.pub.Set_Cell(17, 1, std::string(100 * 1024, 'm'));
    Save_Topics(dir.File("t.xml"), t.pub, t.sub, 0);
    Tables back;
    Load_Topics(dir.File("t.xml"), back.pub, back.sub);
    // Only the control character comes back changed. The escaped characters, the line breaks and
    // the tab return as written, and the long text returns whole.
    EXPECT_EQ(back.pub.Cell(1, 1), "a\xEF\xBF\xBD" "b<&\"");
    EXPECT_EQ(back.pub.Cell(9, 1), "line1\r\nline2\tend");
    EXPECT_EQ(back.pub.Cell(17, 1).size(), 100u * 1024);
}

TEST(TopicFile, RowsBeyondTheTableAreCountedNotLoaded)
{
    TempDir dir;
    std::string rows;
    for (int i = 0; i < 1030; ++i) rows += "<row Topic=\"t" + std::to_string(i) + "\" QoS=\"0\"/>";
    dir.Write("t.xml", File_With(rows, ""));
    Tables t;
    Topic_File_Rows n = Load_Topics(dir.File("t.xml"), t.pub, t.sub);
    EXPECT_EQ(n.publish, 1030);
    // Row 1024, the last row the table holds, gets the name t1023 because the names count from 0.
    EXPECT_EQ(t.pub.Cell(1, 1024), "t1023");
    EXPECT_EQ(Count_Topic_Rows(dir.File("t.xml")).publish, 1030);
}

TEST(TopicFile, DirectionAndBrokenFiles)
{
    TempDir dir;
    EXPECT_EQ(Read_DMX_Type(dir.File("ParGen.xml")), 1);
    struct Case {
        const char* pargen;
        int type;
    };
    // Only a whole number counts. Empty, non-numeric or missing values read as 1, a leading space
    // is accepted but trailing text is not, and the root element's name is not checked.
    const Case cases[] = {
        {"<Par_Gen><DMX_DMX>0</DMX_DMX></Par_Gen>", 0},
        {"<Par_Gen><DMX_DMX>1</DMX_DMX></Par_Gen>", 1},
        {"<Par_Gen><DMX_DMX></DMX_DMX></Par_Gen>", 1},
        {"<Par_Gen><DMX_DMX>two</DMX_DMX></Par_Gen>", 1},
        {"<Par_Gen/>", 1},
        {"<Anything><DMX_DMX> 2</DMX_DMX></Anything>", 2},
        {"<Par_Gen><DMX_DMX>0 </DMX_DMX></Par_Gen>", 1},  // nothing may follow the number
    };
    for (const Case& c : cases) {
        dir.Write("ParGen.xml", c.pargen);
        EXPECT_EQ(Read_DMX_Type(dir.File("ParGen.xml")), c.type) << c.pargen;
    }
    // Unmatched tags throw FileError rather than reading as a default.
    dir.Write("ParGen.xml", "<Par_Gen><DMX_DMX>0</Par_Gen>");
    EXPECT_THROW(Read_DMX_Type(dir.File("ParGen.xml")), FileError);
    dir.Write("t.xml", "<MQTT_Set_Topic><MQTT_Publish></MQTT_Set_Topic>");
    Tables t;
    try {
        Load_Topics(dir.File("t.xml"), t.pub, t.sub);
        FAIL() << "a broken file must not load";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("line 1"), std::string::npos) << e.what();
    }
}
