// Every failure stops the compilation with a message naming the file and the cause, and the
// bank files of the previous compilation stay as they were.
#include "ProjectFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// One broken project: the files written over a fresh ProjectFolder, and the fragments the
// FileError text must contain.
struct FailureCase {
    const char* what;
    std::vector<std::pair<const char*, std::string>> files;
    std::vector<std::string> message_parts;
};

// A topic file with both lists present and empty.
const std::string Good_Topics =
    "<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe/></MQTT_Set_Topic>";

std::string Topic_File(const std::string& publish_rows, const std::string& subscribe_rows)
{
    return "<MQTT_Set_Topic><MQTT_Publish>" + publish_rows + "</MQTT_Publish><MQTT_Subscribe>" +
           subscribe_rows + "</MQTT_Subscribe></MQTT_Set_Topic>";
}

// A project with one publish row whose topic is topic_length bytes of a, used to push bank 2 to
// its size limit.
std::string Big_Topic_Project(size_t topic_length)
{
    return Topic_File(Rows_Xml({Publish_Row({{"Topic", std::string(topic_length, 'a')}})}), "");
}

// The cases cover well-formedness, missing lists, missing or non-numeric QoS and an oversized bank
// 2; row numbers in messages are 1-based within their own list.
const FailureCase Failure_Cases[] = {
    {"parameter file not well-formed", {{"ParGen.xml", "<Par_Gen>\n<a></b></Par_Gen>"}},
     {"ParGen.xml", "line 2"}},
    {"parameter file with a second root", {{"ParGen.xml", "<Par_Gen/><x/>"}}, {"ParGen.xml"}},
    {"topic file not well-formed", {{"MQTT_Set_Topic.xml", "<MQTT_Set_Topic>"}},
     {"MQTT_Set_Topic.xml"}},
    {"DMX file not well-formed", {{"DMX_Default_Values.xml", "<DMX_Default_Values><Row></DMX_Default_Values>"}},
     {"DMX_Default_Values.xml"}},
    {"no publish list", {{"MQTT_Set_Topic.xml", "<MQTT_Set_Topic><MQTT_Subscribe/></MQTT_Set_Topic>"}},
     {"MQTT_Set_Topic.xml", "MQTT_Publish"}},
    {"no subscribe list", {{"MQTT_Set_Topic.xml", "<MQTT_Set_Topic><MQTT_Publish/></MQTT_Set_Topic>"}},
     {"MQTT_Set_Topic.xml", "MQTT_Subscribe"}},
    {"topic file whose first node is a comment", {{"MQTT_Set_Topic.xml", "<!--c-->" + Good_Topics}},
     {"MQTT_Publish"}},
    {"publish QoS missing",
     {{"ParGen.xml", "<Par_Gen/>"},
      {"MQTT_Set_Topic.xml", Topic_File("<row QoS=\"1\"/><row Topic=\"b\"/>", "")}},
     {"MQTT_Set_Topic.xml", "publish row 2", "missing"}},
    {"publish QoS empty",
     {{"MQTT_Set_Topic.xml", Topic_File("<row Topic=\"a\" QoS=\"\"/>", "")}},
     {"publish row 1", "QoS \"\""}},
    {"subscribe QoS not a number",
     {{"ParGen.xml", "<Par_Gen/>"},
      {"MQTT_Set_Topic.xml", Topic_File("", "<row QoS=\"0\"/><row QoS=\"0\"/><row QoS=\"one\"/>")}},
     {"subscribe row 3", "\"one\""}},
    {"QoS with a trailing blank", {{"MQTT_Set_Topic.xml", Topic_File("<row QoS=\"1 \"/>", "")}},
     {"publish row 1"}},
    {"bank 2 too large",
     {{"ParGen.xml", "<Par_Gen/>"}, {"MQTT_Set_Topic.xml", Big_Topic_Project(524288)}},
     // 686 header and table, 49 record, the topic and its zero byte.
     {"bank2.bin", std::to_string(686 + 49 + 524288 + 1) + " bytes", "736 bytes more"}},
};

// Each case compiles and saves over a bin folder holding old bank files. The FileError must carry
// every expected fragment, and both old files must be unchanged afterwards.
TEST(CompileFailure, StopsWithTheCauseAndLeavesThePreviousBanks)
{
    for (const FailureCase& c : Failure_Cases) {
        ProjectFolder p;
        p.Write("bin/bank1.bin", "old bank 1");
        p.Write("bin/bank2.bin", "old bank 2");
        for (const auto& [name, text] : c.files) p.Write(name, text);
        try {
            // Build runs before Save_Banks, so a compile error throws before anything is written.
            Save_Banks(p.path, p.Build());
            ADD_FAILURE() << c.what << ": compiled";
        } catch (const FileError& e) {
            std::string m = e.what();
            for (const std::string& part : c.message_parts)
                EXPECT_NE(m.find(part), std::string::npos) << c.what << ": " << m;
        }
        EXPECT_EQ(p.Read("bin/bank1.bin"), "old bank 1") << c.what;
        EXPECT_EQ(p.Read("bin/bank2.bin"), "old bank 2") << c.what;
    }
}

// Large topic files are checked for well-formedness while the image is compiled; the check's
// verdict must still come first, and the files must still be reported in their order.
TEST(CompileFailure, LargeTopicFilesReportTheRightCause)
{
    // 1500 publish rows make a topic file of over 128 KiB, which the assertion below requires.
    std::vector<Attributes> rows(1500, Publish_Row({{"Topic", "hall/a/stage/dimmer"}, {"Template", "$VALUE$"}}));
    const std::string many = Rows_Xml(rows);
    ASSERT_GT(many.size(), 128u * 1024);
    // Each case pairs a well-formedness fault with a second fault. The message must name the
    // well-formedness fault and not the other one, and a broken ParGen.xml must be reported before
    // the topic file.
    struct Case {
        const char* what;
        std::string parameters, topics;
        std::vector<std::string> message_parts, absent_parts;
    } cases[] = {
        {"stray ampersand that only the strict reader refuses", "<Par_Gen/>",
         Topic_File(many + "<row Topic=\"a & b\" QoS=\"0\"/>", ""),
         {"MQTT_Set_Topic.xml", "not valid XML"}, {}},
        {"bad QoS and text after the root", "<Par_Gen/>",
         Topic_File("<row Topic=\"x\"/>" + many, "") + "junk",
         {"MQTT_Set_Topic.xml", "not valid XML"}, {"publish row 1"}},
        {"missing list and a second root", "<Par_Gen/>",
         "<MQTT_Set_Topic><MQTT_Publish>" + many + "</MQTT_Publish></MQTT_Set_Topic><x/>",
         {"not valid XML"}, {"MQTT_Subscribe"}},
        {"parameter file first", "<Par_Gen>", Topic_File(many, "") + "junk", {"ParGen.xml"},
         {"MQTT_Set_Topic.xml"}},
    };
    for (const Case& c : cases) {
        ProjectFolder p;
        p.Write("ParGen.xml", c.parameters);
        p.Write("MQTT_Set_Topic.xml", c.topics);
        try {
            p.Build();
            ADD_FAILURE() << c.what << ": compiled";
        } catch (const FileError& e) {
            std::string m = e.what();
            for (const std::string& part : c.message_parts)
                EXPECT_NE(m.find(part), std::string::npos) << c.what << ": " << m;
            for (const std::string& part : c.absent_parts)
                EXPECT_EQ(m.find(part), std::string::npos) << c.what << ": " << m;
        }
    }
    ProjectFolder p;
    p.ParGen({});
    p.Write("MQTT_Set_Topic.xml", Topic_File(many, ""));
    // Each row adds its 49-byte record, the 19-byte topic with its zero byte (20) and $VALUE$ with
    // its zero byte (8): 686 + 1500 × 77 = 116186 bytes.
    EXPECT_EQ(p.Build().bank2.size(), 686u + 1500 * (49 + 20 + 8));
}

TEST(CompileFailure, Bank2MayFillTheWholeBankButNotMore)
{
    ProjectFolder p;
    p.ParGen({});
    // 686 bytes of header and table, a 49-byte record, and a topic of 524288 - 736 bytes plus its
    // zero byte fill exactly 524288 bytes; one byte more is refused.
    p.Write("MQTT_Set_Topic.xml", Big_Topic_Project(524288 - 686 - 49 - 1));
    EXPECT_EQ(p.Build().bank2.size(), 524288u);
    p.Write("MQTT_Set_Topic.xml", Big_Topic_Project(524288 - 686 - 49));
    EXPECT_THROW(p.Build(), FileError);
}

TEST(CompileFailure, BankFilesThatCannotBeWrittenAreReportedAndTheOldPairStays)
{
    ProjectFolder p;
    p.ParGen({});
    CompiledBanks banks = p.Build();

    // bank2.bin cannot be replaced: bank1.bin must not change alone.
    p.Write("bin/bank1.bin", "old bank 1");
    // A folder at bank2.bin's path makes that file impossible to replace.
    std::filesystem::create_directories(p.File("bin/bank2.bin/x"));
    EXPECT_THROW(Save_Banks(p.path, banks), FileError);
    // The pair is written all or nothing: bank1.bin keeps its old content when bank2.bin fails.
    EXPECT_EQ(p.Read("bin/bank1.bin"), "old bank 1");

    // Without a bin folder the save fails, names the folder in its message and does not create it.
    std::filesystem::remove_all(p.File("bin"));
    try {
        Save_Banks(p.path, banks);
        ADD_FAILURE() << "wrote without a bin folder";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("/bin"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(p.File("bin")));
}

TEST(CompileFailure, SuccessfulSaveReplacesBothFiles)
{
    ProjectFolder p;
    p.ParGen({});
    p.Write("bin/bank1.bin", "old bank 1");
    p.Write("bin/bank2.bin", "old bank 2");
    CompiledBanks banks = p.Build();
    Save_Banks(p.path, banks);
    EXPECT_EQ(p.Read("bin/bank1.bin"), banks.bank1);
    EXPECT_EQ(p.Read("bin/bank2.bin"), banks.bank2);
    // Nothing besides the two bank files is left in bin.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.File("bin")), {}), 2);
}

}  // namespace
