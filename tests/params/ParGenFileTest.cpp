/*
 * Tests reading and writing of the parameter file through Load_Parameters and Save_Parameters with
 * a ParameterSet. Default_File is the exact text that saving the defaults must produce, which also
 * pins the element order. Load_Text writes arbitrary XML into a temporary folder and loads it, so
 * each read rule can be checked against Stored, the text a later save would write. The rest covers
 * missing files and elements, duplicates, round trips, and read and write errors.
 */
#include "common/FileError.h"
#include "common/FileWriter.h"
#include "params/ParGenFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// The file a new project gets when it is confirmed unchanged, written out by hand from the
// parameter list: every element in file order with its default.
const char* Default_File =
    "<Par_Gen><MQTT_Server_URL/><MQTT_Server_Port>1883</MQTT_Server_Port><MQTT_Client_ID/>"
    "<MQTT_Keep_Alive/><MQTT_Clean_Session>0</MQTT_Clean_Session><MQTT_WillFlag>0</MQTT_WillFlag>"
    "<MQTT_Will_Topic_Name/><MQTT_Will_Message/><MQTT_Will_Retained>0</MQTT_Will_Retained>"
    "<MQTT_Will_QoS>0</MQTT_Will_QoS><MQTT_Username/><MQTT_Password/>"
    "<MQTT_ASync_Send_Time>10</MQTT_ASync_Send_Time>"
    "<Ethernet_IP1>192</Ethernet_IP1><Ethernet_IP2>168</Ethernet_IP2><Ethernet_IP3>0</Ethernet_IP3>"
    "<Ethernet_IP4>10</Ethernet_IP4><Ethernet_SM1>255</Ethernet_SM1><Ethernet_SM2>255</Ethernet_SM2>"
    "<Ethernet_SM3>255</Ethernet_SM3><Ethernet_SM4>0</Ethernet_SM4><Ethernet_GAT1>192</Ethernet_GAT1>"
    "<Ethernet_GAT2>168</Ethernet_GAT2><Ethernet_GAT3>0</Ethernet_GAT3><Ethernet_GAT4>1</Ethernet_GAT4>"
    "<Ethernet_EN_GAT>0</Ethernet_EN_GAT><Ethernet_DNS1>8</Ethernet_DNS1><Ethernet_DNS2>8</Ethernet_DNS2>"
    "<Ethernet_DNS3>8</Ethernet_DNS3><Ethernet_DNS4>8</Ethernet_DNS4><Ethernet_EN_DNS>0</Ethernet_EN_DNS>"
    "<WiFi_Type>0</WiFi_Type><WiFi_IP_Auto>0</WiFi_IP_Auto><WiFi_IP1>192</WiFi_IP1>"
    "<WiFi_IP2>168</WiFi_IP2><WiFi_IP3>0</WiFi_IP3><WiFi_IP4>11</WiFi_IP4><WiFi_SM1>255</WiFi_SM1>"
    "<WiFi_SM2>255</WiFi_SM2><WiFi_SM3>255</WiFi_SM3><WiFi_SM4>0</WiFi_SM4>"
    "<WiFi_EN_Gateway>0</WiFi_EN_Gateway><WiFi_GAT1>192</WiFi_GAT1><WiFi_GAT2>168</WiFi_GAT2>"
    "<WiFi_GAT3>0</WiFi_GAT3><WiFi_GAT4>1</WiFi_GAT4><WiFi_EN_DNS>0</WiFi_EN_DNS>"
    "<WiFi_DNS1>8</WiFi_DNS1><WiFi_DNS2>8</WiFi_DNS2><WiFi_DNS3>8</WiFi_DNS3><WiFi_DNS4>8</WiFi_DNS4>"
    "<WiFi_Port>502</WiFi_Port><WiFi_EN_WPS>0</WiFi_EN_WPS><WiFi_SSID/><WiFi_PWD/>"
    "<WiFi_Secure_Type>0</WiFi_Secure_Type><WiFi_EN_DHCP>0</WiFi_EN_DHCP>"
    "<WiFi_DHCP_First_IP1>192</WiFi_DHCP_First_IP1><WiFi_DHCP_First_IP2>168</WiFi_DHCP_First_IP2>"
    "<WiFi_DHCP_First_IP3>0</WiFi_DHCP_First_IP3><WiFi_DHCP_First_IP4>200</WiFi_DHCP_First_IP4>"
    "<WiFi_DHCP_SM1>255</WiFi_DHCP_SM1><WiFi_DHCP_SM2>255</WiFi_DHCP_SM2>"
    "<WiFi_DHCP_SM3>255</WiFi_DHCP_SM3><WiFi_DHCP_SM4>0</WiFi_DHCP_SM4>"
    "<WiFi_Lease_Time>86400</WiFi_Lease_Time><WiFi_Name/><WiFi_Max_Client>0</WiFi_Max_Client>"
    "<WiFi_Channel>1</WiFi_Channel><TLS_Enable>0</TLS_Enable><TLS_En_Server_Auth>0</TLS_En_Server_Auth>"
    "<TLS_Server_Auth_Certificate/><TLS_En_Client_Auth>0</TLS_En_Client_Auth>"
    "<TLS_Client_Auth_Certificate/><TLS_Client_Auth_Key/><TLS_Client_Auth_Key_Password/>"
    "<NTP_Server_URL/><NTP_Poll_Time/><DMX_DMX>1</DMX_DMX><DMX_Num_Channels>512</DMX_Num_Channels>"
    "</Par_Gen><!--SW_VERSION = 1.000-->";

// Each call overwrites the same ParGen.xml, so one TempDir can serve many cases in turn.
ParameterSet Load_Text(const TempDir& dir, const std::string& xml)
{
    dir.Write("ParGen.xml", xml);
    return Load_Parameters(dir.File("ParGen.xml"));
}

}  // namespace

TEST(ParGenFile, MissingFileGivesTheDefaultsOfANewProject)
{
    TempDir dir;
    // A file that does not exist is not an error: the load returns the defaults of a new project.
    ParameterSet set = Load_Parameters(dir.File("ParGen.xml"));
    EXPECT_EQ(set.Get_Text(Par::MQTT_ASync_Send_Time), "10");
    EXPECT_EQ(set.Get_Index(Par::WiFi_Channel), 1);
    EXPECT_EQ(set.Get_Index(Par::DMX_DMX), 1);
    EXPECT_FALSE(set.Get_Flag(Par::Ethernet_EN_GAT));
    EXPECT_FALSE(File_Exists(dir.File("ParGen.xml")));  // reading writes nothing

    Save_Parameters(set, dir.File("ParGen.xml"));
    // Saving those defaults must reproduce Default_File byte for byte, including the trailing
    // version comment.
    EXPECT_EQ(dir.Read("ParGen.xml"), Default_File);
}

TEST(ParGenFile, ElementsMissingFromAFileTakeTheirDefaultsWithAnEmptySendTime)
{
    TempDir dir;
    ParameterSet expected = ParameterSet::Defaults();
    // A file that exists but lacks elements differs from a missing file in one way only: the send
    // time is empty instead of "10".
    expected.Set_Text(Par::MQTT_ASync_Send_Time, "");
    EXPECT_EQ(Load_Text(dir, "<Par_Gen/>"), expected);
    // The first node is the root: a leading comment hides the parameters. The declaration other
    // tools write is no node, so it hides nothing.
    EXPECT_EQ(Load_Text(dir, "<!--x--><Par_Gen><WiFi_Port>1</WiFi_Port></Par_Gen>"), expected);
    ParameterSet declared = expected;
    declared.Set_Stored(Par::WiFi_Port, "1");
    // Set_Stored gives the expected set the value exactly as it is read from the file.
    EXPECT_EQ(Load_Text(dir, "<?xml version=\"1.0\"?><Par_Gen><WiFi_Port>1</WiFi_Port></Par_Gen>"),
              declared);
}

TEST(ParGenFile, ReadingRulesOfEachKind)
{
    struct Case {
        Par p;
        const char* stored;
        const char* read;  // as the next save stores it
    };
    // Exact flags accept only "1". Numeric flags read a number, which may have leading zeros or a
    // $ hex prefix, and give 1 only for the value 1. Index values that are not numbers give the
    // default item, and numbers outside the list give -1. Text values are kept verbatim after XML
    // decoding, which turns entities into characters and CR LF into LF.
    const Case cases[] = {
        {Par::MQTT_Clean_Session, "1", "1"},
        {Par::MQTT_Clean_Session, "01", "0"},  // exact flag
        {Par::MQTT_Clean_Session, " 1", "0"},
        {Par::TLS_Enable, "01", "1"},  // numeric flag
        {Par::TLS_Enable, "$1", "1"},
        {Par::TLS_Enable, "2", "0"},
        {Par::TLS_Enable, "1 ", "0"},
        {Par::TLS_Enable, "abc", "0"},
        {Par::WiFi_Channel, "abc", "1"},  // index: no number gives the default item
        {Par::WiFi_Channel, "", "1"},
        {Par::WiFi_Channel, "11", "11"},
        {Par::WiFi_Channel, "12", "-1"},  // outside the list: no item chosen
        {Par::DMX_DMX, "abc", "1"},
        {Par::DMX_DMX, "0", "0"},
        {Par::WiFi_Type, "abc", "0"},
        {Par::WiFi_Type, "2", "2"},
        {Par::WiFi_Secure_Type, "9", "-1"},
        {Par::WiFi_Secure_Type, "-1", "-1"},
        {Par::WiFi_Secure_Type, "0x3", "3"},
        {Par::WiFi_Port, " 50 2 ", " 50 2 "},  // text: unchanged, even when no number
        {Par::MQTT_Server_URL, "a &lt;b&gt; &amp; c", "a <b> & c"},
        {Par::MQTT_Password, "line1\r\nline2", "line1\nline2"},
        {Par::MQTT_Username, "  ", "  "},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string name = Info(c.p).name;
        // The root element here is X, so its name does not matter when reading.
        ParameterSet set = Load_Text(dir, "<X><" + name + ">" + c.stored + "</" + name + "></X>");
        EXPECT_EQ(set.Stored(c.p), c.read) << name << " = '" << c.stored << "'";
    }
}

TEST(ParGenFile, FirstOccurrenceCountsAndExtraElementsAreDroppedOnSave)
{
    TempDir dir;
    // Working_Mode is not a known parameter, and DMX_Num_Channels appears twice; the first value,
    // 100, is kept.
    ParameterSet set = Load_Text(dir,
                                 "<Other>\n  <Working_Mode>3</Working_Mode>\n"
                                 "  <DMX_Num_Channels>100</DMX_Num_Channels>\n"
                                 "  <MQTT_Server_Port>1</MQTT_Server_Port>\n"
                                 "  <DMX_Num_Channels>200</DMX_Num_Channels>\n</Other>");
    EXPECT_EQ(set.Get_Text(Par::DMX_Num_Channels), "100");
    EXPECT_EQ(set.Get_Text(Par::MQTT_Server_Port), "1");

    Save_Parameters(set, dir.File("ParGen.xml"));
    std::string saved = dir.Read("ParGen.xml");
    EXPECT_EQ(saved.find("Working_Mode"), std::string::npos);
    // An rfind starting at position 0 is a starts-with test: the save writes a Par_Gen root in its
    // fixed order, whatever the root was named on load.
    EXPECT_EQ(saved.rfind("<Par_Gen><MQTT_Server_URL/><MQTT_Server_Port>1</MQTT_Server_Port>", 0), 0u);
    EXPECT_NE(saved.find("<NTP_Poll_Time/><DMX_DMX>1</DMX_DMX>"
                         "<DMX_Num_Channels>100</DMX_Num_Channels></Par_Gen>"),
              std::string::npos);
}

TEST(ParGenFile, SavedValuesReadBackUnchanged)
{
    TempDir dir;
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::TLS_Server_Auth_Certificate, "-----BEGIN-----\nAB<&>\"'\n-----END-----\n");
    // Line ends exactly as typed: a CR LF certificate and a lone CR must not turn into LF.
    set.Set_Text(Par::TLS_Client_Auth_Key, "-----BEGIN KEY-----\r\nQUJD\r\n-----END KEY-----\r\n");
    set.Set_Text(Par::MQTT_Will_Message, "a\rb");
    set.Set_Text(Par::WiFi_SSID, " Caffè ");
    set.Set_Text(Par::Ethernet_IP1, "");
    set.Set_Flag(Par::WiFi_IP_Auto, true);
    set.Set_Flag(Par::MQTT_WillFlag, true);
    set.Set_Index(Par::WiFi_Secure_Type, 7);
    set.Set_Index(Par::MQTT_Will_QoS, 2);
    Save_Parameters(set, dir.File("ParGen.xml"));
    // Index 7 lies outside the WiFi_Secure_Type list, so it is saved as -1, and the set must still
    // compare equal after reading back.
    EXPECT_NE(dir.Read("ParGen.xml").find("<WiFi_Secure_Type>-1</WiFi_Secure_Type>"),
              std::string::npos);
    EXPECT_EQ(Load_Parameters(dir.File("ParGen.xml")), set);
}

TEST(ParGenFile, NotWellFormedFileIsRefusedWithItsPosition)
{
    TempDir dir;
    // The end tag is misspelled on the second line, so the parse must fail there.
    dir.Write("ParGen.xml", "<Par_Gen>\n<WiFi_Port>1</WiFi_Prt>\n</Par_Gen>");
    try {
        Load_Parameters(dir.File("ParGen.xml"));
        // Reaching this line means Load_Parameters returned instead of throwing.
        FAIL() << "no error";
    } catch (const FileError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("ParGen.xml"), std::string::npos) << m;
        EXPECT_NE(m.find("line 2"), std::string::npos) << m;
    }
}

TEST(ParGenFile, WriteFailureIsAFileError)
{
    TempDir dir;
    // The folder "missing" is never created, so the write cannot open its file.
    EXPECT_THROW(Save_Parameters(ParameterSet::Defaults(), dir.File("missing/ParGen.xml")),
                 FileError);
}

TEST(ParGenFile, ControlCharactersAreReplacedSoTheFileStaysReadable)
{
    TempDir dir;
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::WiFi_SSID, "my\x01net\x1b");
    Save_Parameters(set, dir.File("ParGen.xml"));
    // Each control character, \x01 and \x1b, is saved as U+FFFD, since XML 1.0 text may not
    // contain them.
    EXPECT_EQ(Load_Parameters(dir.File("ParGen.xml")).Get_Text(Par::WiFi_SSID), "my\uFFFDnet\uFFFD");
}
