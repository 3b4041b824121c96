// cfg5210-cli topics export and import, run as the program a script would call.
#include "common/FileWriter.h"
#include "topics/TopicFile.h"
#include "topics/TopicTables.h"

#include "CliProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The twelve subscribe columns in table order, ending in CRLF; an export of a subscribe table
// starts with this line.
const std::string Subscribe_Header =
    "Topic,Retained,QoS,DataType,Dimension,Position,IPAddress,Port,EthType,InputTemplate,"
    "Template,Mnemonic\r\n";

// A copy of the shipped sample: an output project, so its subscribe table is the shown one.
struct Sample_Project : TempDir {
    // The project lives in a subfolder, so files like in.csv can be written beside it without
    // entering the project.
    std::string dir = File("Stage_Left");
    Sample_Project()
    {
        fs::copy(std::string(TEST_FIXTURES) + "/../../examples/Stage_Left", dir,
                 fs::copy_options::recursive);
    }
    std::string Topics() const { return Read("Stage_Left/MQTT_Set_Topic.xml"); }
};

// An input project whose publish table the editor wrote, with a template a CSV must quote.
struct Publish_Project : TempDir {
    // The project is the temporary folder itself, so File() names project files directly.
    std::string dir = path;
    Publish_Project()
    {
        Write("ParGen.xml", "<Par_Gen><DMX_DMX>0</DMX_DMX></Par_Gen>");
        Table pub = Make_Topic_Table(Topic_Table::Publish);
        // Thirteen values for columns 1 to 13 of row 1; the ninth holds a comma, quotes and a
        // newline, so the export must quote it and double the inner quotes, as the expected CSV
        // line shows.
        const std::vector<std::string> row = {"hall/1", "Y", "2", "Float", "4", "8", "", "",
                                              "v=$VALUE$, \"raw\"\nend", "Y", "N", "Y", "60"};
        // Set_Cell takes the column first and the row second, both counted from 1, so index 0 goes
        // to column 1.
        for (size_t c = 0; c < row.size(); ++c) pub.Set_Cell(static_cast<int>(c) + 1, 1, row[c]);
        // Row 2 gets only topic, data type, dimension and position; its other cells stay empty.
        pub.Set_Cell(1, 2, "hall/2");
        pub.Set_Cell(4, 2, "Int");
        pub.Set_Cell(5, 2, "1");
        pub.Set_Cell(6, 2, "12");
        // The publish table goes first and an empty subscribe table second.
        Save_Topics(File("MQTT_Set_Topic.xml"), pub, Make_Topic_Table(Topic_Table::Subscribe), 0);
    }
    std::string Topics() const { return Read("MQTT_Set_Topic.xml"); }
};

}  // namespace

TEST(TopicsCommand, ExportThenImportLeavesTheEditorsFileAsItWas)
{
    Sample_Project sample;
    Publish_Project publish;
    const struct {
        const char* what;
        std::string dir, before, csv_line;
    } cases[] = {
        {"sample, subscribe", sample.dir, sample.Topics(),
         "venue/stage-left/rgb,,0,String,4,2,,,,,$VALUE$,\"Colour mix, R G B W\"\r\n"},
        {"publish", publish.dir, publish.Topics(),
         "hall/1,Y,2,Float,4,8,,,\"v=$VALUE$, \"\"raw\"\"\nend\",Y,N,Y,60,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir scratch;
        const std::string csv = scratch.File("topics.csv");
        // The same export is made once to a file and once to standard output; both must hold the
        // same bytes.
        Run_Result to_file = Run_Program(Cli, "topics export " + Quoted(c.dir) + " " + Quoted(csv));
        EXPECT_EQ(to_file.status, 0) << to_file.err;
        Run_Result to_stdout = Run_Program(Cli, "topics export " + Quoted(c.dir));
        EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
        EXPECT_EQ(to_stdout.out, scratch.Read("topics.csv"));
        EXPECT_NE(to_stdout.out.find(c.csv_line), std::string::npos) << to_stdout.out;

        // Importing the CSV just exported must write back the editor's file byte for byte, and no
        // backup may appear, unlike the import below that drops the other table.
        Run_Result in = Run_Program(Cli, "topics import " + Quoted(c.dir) + " " + Quoted(csv));
        EXPECT_EQ(in.status, 0) << in.err;
        EXPECT_EQ(in.err, "");
        EXPECT_EQ(Read_File(c.dir + "/MQTT_Set_Topic.xml"), c.before);
        EXPECT_FALSE(fs::exists(c.dir + "/MQTT_Set_Topic.xml.bak"));
    }
}

TEST(TopicsCommand, ImportThatFailsLeavesTheFileUntouched)
{
    // A row the checks accept: topic "t", QoS 0, Int, dimension 4, position 0.
    const std::string good = "t,,0,Int,4,0,,,,,,\r\n";
    const struct {
        const char* what;
        std::string csv;
        bool names_csv;   // a message about the CSV text begins with the file's name
        std::string err;
    } cases[] = {
        {"refused value", Subscribe_Header + good + "t,,7,Int,4,0,,,,,,\r\n",
         true, "\", line 3: the column QoS does not take \"7\"\n"},
        {"no Topic column", "QoS\r\n0\r\n", true, "\" has no Topic column\n"},
        {"unknown column", "Topic,OnTimer\r\nt,Y\r\n", true,
         "\" names the column \"OnTimer\", which the subscribe table does not have (its columns "
         "are Topic, Retained, QoS, DataType, Dimension, Position, IPAddress, Port, EthType, "
         "InputTemplate, Template, Mnemonic)\n"},
        {"check", Subscribe_Header + good + "t,,0,Int,4,1440,,,,,,\r\n",
         false, "Error row 2!! [MQTT Subscribe] Position must be beetween 0 and 1439\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sample_Project sample;
        const std::string before = sample.Topics();
        sample.Write("in.csv", c.csv);
        Run_Result r = Run_Program(Cli, "topics import " + Quoted(sample.dir) + " " +
                                            Quoted(sample.File("in.csv")));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, (c.names_csv ? "The file \"" + sample.File("in.csv") : "") + c.err);
        EXPECT_EQ(r.out, "");
        // Whatever the failure, the project's topic file keeps its earlier contents.
        EXPECT_EQ(sample.Topics(), before);
    }
}

// A blank topic ends the list the editor saves: lines after it holding data would be lost, so the
// editor's question comes up, nobody answers Yes, and nothing is written.
TEST(TopicsCommand, ALineWithABlankTopicStopsAnImportThatWouldDropLines)
{
    Sample_Project sample;
    const std::string before = sample.Topics();
    // Data row 2 has no topic, and row 3 would also fail the checks (no data type, position
    // 99999); the error must begin with the blank topic, so that question comes before any check.
    sample.Write("in.csv", "Topic,QoS,DataType,Dimension,Position\r\n"
                           "first,0,Int,4,0\r\n"
                           ",0,Int,4,0\r\n"
                           "unchecked,0,,0,99999\r\n");
    Run_Result in = Run_Program(Cli, "topics import " + Quoted(sample.dir) + " " +
                                         Quoted(sample.File("in.csv")));
    EXPECT_EQ(in.status, 1);
    EXPECT_EQ(in.err.rfind("Row 2 has no Topic, so the list ends there", 0), 0u) << in.err;
    EXPECT_EQ(sample.Topics(), before);

    // Blank lines at the end hold nothing and pass.
    sample.Write("in.csv", "Topic,QoS,DataType,Dimension,Position\r\nfirst,0,Int,4,0\r\n,,,,\r\n");
    in = Run_Program(Cli, "topics import " + Quoted(sample.dir) + " " + Quoted(sample.File("in.csv")));
    EXPECT_EQ(in.status, 0) << in.err;
    Run_Result out = Run_Program(Cli, "topics export " + Quoted(sample.dir));
    // Columns the CSV left out come back empty in the export, e.g. Retained between "first" and
    // QoS 0.
    EXPECT_EQ(out.out, Subscribe_Header + "first,,0,Int,4,0,,,,,,\r\n");
}

// The editor's OK drops the table the project does not show; the old file is kept beside it.
TEST(TopicsCommand, ImportKeepsABackupWhenTheOtherTableIsDropped)
{
    Publish_Project project;
    // The file holds both tables; this project shows only the publish one, so importing drops the
    // subscribe row "s".
    const std::string both =
        "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"p\"/></MQTT_Publish><MQTT_Subscribe>"
        "<row Topic=\"s\"/></MQTT_Subscribe></MQTT_Set_Topic>";
    project.Write("MQTT_Set_Topic.xml", both);
    project.Write("in.csv", "Topic,QoS,DataType,Dimension,Position\r\np,0,Int,4,0\r\n");
    Run_Result r = Run_Program(Cli, "topics import " + Quoted(project.dir) + " " +
                                        Quoted(project.File("in.csv")));
    EXPECT_EQ(r.status, 0) << r.err;
    // The backup keeps the file exactly as it was before the import.
    EXPECT_EQ(project.Read("MQTT_Set_Topic.xml.bak"), both);
    // The warning must come first on standard error and name the backup's path.
    EXPECT_EQ(r.err.rfind("warning: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(project.File("MQTT_Set_Topic.xml.bak")), std::string::npos) << r.err;
    EXPECT_EQ(project.Topics().find("<row Topic=\"s\""), std::string::npos) << project.Topics();
}

TEST(TopicsCommand, UnreadableProjectsAndUsageErrors)
{
    Sample_Project sample;
    const std::string dir = Quoted(sample.dir);
    // MQTT_Publish is never closed, so the file is not valid XML.
    const std::string broken = "<MQTT_Set_Topic><MQTT_Publish></MQTT_Set_Topic>";
    sample.Write("Stage_Left/MQTT_Set_Topic.xml", broken);
    sample.Write("in.csv", Subscribe_Header);
    Run_Result r = Run_Program(Cli, "topics import " + dir + " " + Quoted(sample.File("in.csv")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("The file \"" + sample.dir + "/MQTT_Set_Topic.xml\" is not valid XML", 0),
              0u)
        << r.err;
    // A failed import leaves the broken file as it was.
    EXPECT_EQ(sample.Topics(), broken);
    // Exporting the broken file, importing a CSV that does not exist, and exporting from a project
    // that does not exist all fail with status 1.
    EXPECT_EQ(Run_Program(Cli, "topics export " + dir).status, 1);
    EXPECT_EQ(Run_Program(Cli, "topics import " + dir + " " + Quoted(sample.File("none.csv"))).status, 1);
    EXPECT_EQ(Run_Program(Cli, "topics export " + Quoted(sample.File("none"))).status, 1);

    // Missing or surplus arguments and unknown subcommands are usage errors, with status 2 rather
    // than 1.
    for (const char* args : {"topics", "topics export", "topics import DIR", "topics export DIR a b",
                             "topics import DIR a b", "topics list DIR", "export DIR"})
        EXPECT_EQ(Run_Program(Cli, args).status, 2) << args;
}

// The editor shows 1024 rows and warns of the rest on opening; the export says the same.
TEST(TopicsCommand, ExportWarnsOfRowsBeyondTheTable)
{
    Sample_Project sample;
    std::string rows;
    // One row more than the table holds: t1 up to t(Topic_Rows + 1).
    for (int r = 1; r <= Topic_Rows + 1; ++r) rows += "<row Topic=\"t" + std::to_string(r) + "\"/>";
    sample.Write("Stage_Left/MQTT_Set_Topic.xml",
                 "<MQTT_Set_Topic><MQTT_Subscribe>" + rows + "</MQTT_Subscribe></MQTT_Set_Topic>");
    Run_Result r = Run_Program(Cli, "topics export " + Quoted(sample.dir));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err.rfind("warning: ", 0), 0u) << r.err;
    // The header plus Topic_Rows rows; the last row is left out, and only the warning tells of it.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), Topic_Rows + 1);
    EXPECT_NE(r.out.find("\r\nt1024,"), std::string::npos);
}
