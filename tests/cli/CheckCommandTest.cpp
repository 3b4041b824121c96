// Runs the built cfg5210-cli, the way a commissioning script would.
#include "params/ParGenFile.h"

#include "CliProgram.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A ParGen.xml that passes the parameter checks, with the DMX direction (0 input, 1 output).
void Passing_Parameters(const TempDir& project, int dmx)
{
    // A poll time of 0 makes the defaults pass; without it they fail at the poll time, as the
    // first test below shows.
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::NTP_Poll_Time, "0");
    // dmx picks the direction: 0 input, 1 output.
    set.Set_Index(Par::DMX_DMX, dmx);
    Save_Parameters(set, project.File("ParGen.xml"));
}

std::string Row(const std::string& attributes) { return "<row " + attributes + "/>"; }

// Repeats the same row; with count 0 the result is empty.
std::string Rows(int count, const std::string& attributes)
{
    std::string rows;
    for (int i = 0; i < count; ++i) rows += Row(attributes);
    return rows;
}

// Good passes every row check. No_Type has an empty data type. Far sets Position to 1440, one past
// the last allowed 1439. Blank_Topic has a topic of spaces only.
const std::string Good = R"(Topic="t" QoS="0" DataType="Int" Dimension="4" Position="0")";
const std::string No_Type = R"(Topic="t" QoS="0" DataType="" Dimension="4" Position="0")";
const std::string Far = R"(Topic="t" QoS="0" DataType="Int" Dimension="4" Position="1440")";
const std::string Blank_Topic = R"(Topic="  " QoS="0" DataType="Int" Dimension="4" Position="0")";

void Write_Topics(const TempDir& project, const std::string& pub, const std::string& sub)
{
    // Writes both tables into one file; an empty string leaves that table without rows.
    project.Write("MQTT_Set_Topic.xml", "<MQTT_Set_Topic><MQTT_Publish>" + pub +
                                            "</MQTT_Publish><MQTT_Subscribe>" + sub +
                                            "</MQTT_Subscribe></MQTT_Set_Topic>");
}

}  // namespace

TEST(CheckCommand, NewProjectFailsAtThePollTime)
{
    App_Folder app;
    TempDir project;
    // The path is in single quotes so a temporary folder name with spaces stays one argument.
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "ParGen.xml: Error NTP!! Poll Time must be between 0 and 10000000 seconds\n");
    // The defaults are checked in memory; checking a project writes no ParGen.xml into it.
    EXPECT_FALSE(std::filesystem::exists(project.File("ParGen.xml")));
}

TEST(CheckCommand, PassingFileGivesNoOutput)
{
    App_Folder app;
    TempDir project;
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::NTP_Poll_Time, "0");
    Save_Parameters(set, project.File("ParGen.xml"));
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 0);
    // A passing check prints nothing and exits with 0.
    EXPECT_EQ(r.out, "");
}

TEST(CheckCommand, MessageComesInTheConfiguratorsLanguage)
{
    App_Folder app;
    // STR 608 in the Italian file replaces the English wording of the message this WiFi_Port value
    // triggers.
    app.Use_Language("Italiano", "STR 608 = Porta WiFi errata\r\n");
    TempDir project;
    project.Write("ParGen.xml", "<Par_Gen><WiFi_Port>10000</WiFi_Port></Par_Gen>");
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "ParGen.xml: Porta WiFi errata\n");
}

// Installed for every user: the settings are the user's, in their workspace; the language files
// ship with the programs, and a user's own file of the same name wins. A check creates nothing.
TEST(CheckCommand, InstalledCopyTakesTheLanguageFromTheUsersWorkspace)
{
    App_Folder app;
    // The marker beside the programs makes the CLI run as an installed copy, taking its settings
    // from the user's workspace.
    app.Write("per-user-workspace", "");
    app.Write("LANGUAGE/Italiano.lng", "STR 608 = Porta WiFi errata (fornita)\r\n");
    app.Write("Quorvex.xml", Settings_Naming("Deutsch"));  // beside the programs: not read any more
    TempDir project;
    project.Write("ParGen.xml", "<Par_Gen><WiFi_Port>10000</WiFi_Port></Par_Gen>");
    TempDir home;
    const std::string work = ".local/share/cfg5210/";
    home.Write(work + "Quorvex.xml", Settings_Naming("Italiano"));
    // env -u drops XDG_DATA_HOME so the workspace is found under HOME/.local/share; HOME points at
    // a temporary folder so the real one is untouched.
    const std::string run = "-u XDG_DATA_HOME HOME=" + Quoted(home.path) + " " + Quoted(app.cli) +
                            " check " + Quoted(project.path);

    // The user has no language file yet, so the one shipped beside the programs is used.
    Run_Result shipped = Run_Program("/usr/bin/env", run);
    EXPECT_EQ(shipped.status, 1);
    EXPECT_EQ(shipped.out, "ParGen.xml: Porta WiFi errata (fornita)\n");

    // A user's file of the same name now takes precedence over the shipped one.
    home.Write(work + "LANGUAGE/Italiano.lng", "STR 608 = Porta WiFi errata (mia)\r\n");
    Run_Result own = Run_Program("/usr/bin/env", run);
    EXPECT_EQ(own.out, "ParGen.xml: Porta WiFi errata (mia)\n");
    // Running a check creates no projects folder in the workspace.
    EXPECT_FALSE(std::filesystem::exists(home.File(work + "PROJECTS")));
}

TEST(CheckCommand, BrokenFileIsReportedAndLeftAlone)
{
    App_Folder app;
    TempDir project;
    const std::string broken = "<Par_Gen>\n<WiFi_Port>1</Par_Gen>";
    project.Write("ParGen.xml", broken);
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    // rfind with position 0 only matches at the start, so this checks that the output begins with
    // the message; the parser's own wording may follow.
    EXPECT_EQ(r.out.rfind("ParGen.xml: The file \"" + project.File("ParGen.xml") +
                              "\" is not valid XML: line 2",
                          0),
              0u)
        << r.out;
    // A file that cannot be read is left byte for byte as it was.
    EXPECT_EQ(project.Read("ParGen.xml"), broken);
}

TEST(CheckCommand, UsageErrors)
{
    TempDir project;
    EXPECT_EQ(Run_Program(Cli, "check").status, 2);
    EXPECT_EQ(Run_Program(Cli, "check '" + project.path + "' extra").status, 2);
    EXPECT_EQ(Run_Program(Cli, "check '" + project.File("missing") + "'").status, 1);
    project.Write("file", "x");
    // A path that is a plain file counts as a missing folder: exit status 1, not a usage error.
    EXPECT_EQ(Run_Program(Cli, "check '" + project.File("file") + "'").status, 1);
}

TEST(CheckCommand, LeavesADamagedSettingsFileAlone)
{
    App_Folder app;
    // A settings file cut off mid-element cannot be read.
    app.Write("Quorvex.xml", "<Conf_Settings><lastlang>");
    TempDir project;
    Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
    EXPECT_EQ(r.status, 1);
    // The check still runs, with the defaults, and reports the usual poll-time error.
    EXPECT_EQ(r.out, "ParGen.xml: Error NTP!! Poll Time must be between 0 and 10000000 seconds\n");
    EXPECT_EQ(app.Read("Quorvex.xml"), "<Conf_Settings><lastlang>");
    // The damaged file is neither rewritten nor moved aside to a .bad copy.
    EXPECT_FALSE(std::filesystem::exists(app.File("Quorvex.xml.bad")));
}

// The DMX direction picks the table that is checked; the other one may hold anything.
TEST(CheckCommand, TopicFileIsCheckedAsItsEditorShowsIt)
{
    struct Case {
        const char* what;
        int dmx;
        std::string pub, sub, out;
    };
    // Input (0) checks only the publish table, where row 3 is Far. Output (1) checks only
    // subscribe, where row 12 lacks a type. In the third case the blank topic at row 2 ends the
    // list, so the untyped row 3 is never checked.
    const Case cases[] = {
        {"input project: publish", 0, Rows(2, Good) + Row(Far), Row(No_Type),
         "MQTT_Set_Topic.xml: Error row 3!! [MQTT Publish] Position must be beetween 0 and 1439\n"},
        {"output project: subscribe", 1, Row(Far), Rows(11, Good) + Row(No_Type),
         "MQTT_Set_Topic.xml: Error row 12!! [MQTT Subscribe] Data Type must be selected\n"},
        {"a blank topic ends the list", 1, Row(No_Type), Row(Good) + Row(Blank_Topic) + Row(No_Type),
         ""},
    };
    App_Folder app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir project;
        Passing_Parameters(project, c.dmx);
        Write_Topics(project, c.pub, c.sub);
        Run_Result r = Run_Program(app.cli, "check " + Quoted(project.path));
        EXPECT_EQ(r.out, c.out);
        // Any output means an error, so the expected status follows from whether output is
        // expected.
        EXPECT_EQ(r.status, c.out.empty() ? 0 : 1);
    }
}

TEST(CheckCommand, BothFailingFilesGiveALineEachInOrder)
{
    App_Folder app;
    TempDir project;  // no ParGen.xml: an output project with the new project's poll time
    // Publish has no rows; the subscribe table is checked because, as the comment above says, the
    // project without a ParGen.xml is an output project.
    Write_Topics(project, "", Row(Far));
    Run_Result r = Run_Program(app.cli, "check " + Quoted(project.path));
    EXPECT_EQ(r.status, 1);
    // ParGen.xml's line comes first, then the topic file's, in one standard output stream.
    EXPECT_EQ(r.out,
              "ParGen.xml: Error NTP!! Poll Time must be between 0 and 10000000 seconds\n"
              "MQTT_Set_Topic.xml: Error row 1!! [MQTT Subscribe] Position must be beetween 0 and "
              "1439\n");
}

TEST(CheckCommand, BrokenTopicFileIsReportedAndLeftAlone)
{
    App_Folder app;
    TempDir project;
    Passing_Parameters(project, 1);
    const std::string broken = "<MQTT_Set_Topic>\n<MQTT_Publish></MQTT_Set_Topic>";
    project.Write("MQTT_Set_Topic.xml", broken);
    Run_Result r = Run_Program(app.cli, "check " + Quoted(project.path));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("MQTT_Set_Topic.xml: The file \"" + project.File("MQTT_Set_Topic.xml") +
                              "\" is not valid XML: line 2",
                          0),
              0u)
        << r.out;
    // The only newline is the last character, so the broken file gives its XML error and no
    // further errors.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line only";
    EXPECT_EQ(project.Read("MQTT_Set_Topic.xml"), broken);
}

TEST(CheckCommand, DMXValuesAreCheckedOverTheProjectsChannels)
{
    struct Case {
        const char* what;
        const char* channels;
        std::string rows, out;
    };
    auto rows = [](std::initializer_list<const char*> values) {
        std::string s;
        // Each value becomes one Row element with an empty Mnemonic.
        for (const char* v : values) s += std::string("<Row Default_Value=\"") + v + "\" Mnemonic=\"\"/>";
        return s;
    };
    // Row 7 ("256") is the first value out of range: "0xFF" and "$10" are accepted as hex. Only
    // the first bad row is reported, so row 8's "-1" is not. The 300 sits in row 25, past 24
    // channels, and is ignored. With 512 channels and one row, the rows that are not there read as
    // 0 and pass.
    const Case cases[] = {
        {"row 7", "24", rows({"0", "1", "2", "255", "0xFF", "$10", "256", "-1"}),
         "DMX_Default_Values.xml: Error row 7!! Default Value must be between 0 and 255\n"},
        {"empty value", "24", rows({"0", ""}),
         "DMX_Default_Values.xml: Error row 2!! Default Value must be between 0 and 255\n"},
        {"a bad row beyond the channel count", "24",
         [&] { std::string s; for (int i = 0; i < 24; ++i) s += rows({"9"}); return s + rows({"300"}); }(),
         ""},
        {"missing rows read as 0", "512", rows({"1"}), ""},
    };
    App_Folder app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir project;
        ParameterSet set = ParameterSet::Defaults();
        set.Set_Text(Par::NTP_Poll_Time, "0");
        // The channel count sets how many rows are checked.
        set.Set_Text(Par::DMX_Num_Channels, c.channels);
        Save_Parameters(set, project.File("ParGen.xml"));
        project.Write("DMX_Default_Values.xml", "<DMX_Default_Values>" + c.rows + "</DMX_Default_Values>");
        Run_Result r = Run_Program(app.cli, "check " + Quoted(project.path));
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.out.empty() ? 0 : 1);
    }
}

// Values the device would receive changed are warnings: they never change the exit status.
TEST(CheckCommand, WarnsOfValuesTheDeviceReceivesChanged)
{
    App_Folder app;
    TempDir project;
    ParameterSet set = ParameterSet::Defaults();
    // "8883x" is not a whole number, so the device gets 1883. 99999 does not fit, and the device
    // gets 99999 − 65536 = 34463.
    set.Set_Text(Par::MQTT_Server_Port, "8883x");
    set.Set_Text(Par::MQTT_Keep_Alive, "99999");
    // The same file is checked twice, first with a passing poll time, then with an empty one that
    // fails.
    for (const char* poll : {"0", ""}) {  // passing, then failing at the poll time
        SCOPED_TRACE(poll);
        set.Set_Text(Par::NTP_Poll_Time, poll);
        Save_Parameters(set, project.File("ParGen.xml"));
        Run_Result r = Run_Program(app.cli, "check '" + project.path + "'");
        // *poll is '0' (non-zero) for "0" and '\0' for "", so the expected status is 0, then 1.
        EXPECT_EQ(r.status, *poll ? 0 : 1);
        // The warnings go to standard error and are the same in both runs; only the poll time
        // decides the status.
        EXPECT_EQ(r.err,
                  "warning: ParGen.xml: MQTT_Server_Port: \"8883x\" is not a whole number; the "
                  "device gets 1883.\n"
                  "warning: ParGen.xml: MQTT_Keep_Alive: \"99999\" does not fit the device's "
                  "field; the device gets 34463.\n");
    }
}
