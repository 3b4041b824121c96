/*
 * Checks that Save_Setting writes the settings as one fixed XML tree and that Load_Setting reads
 * every value back. It also checks how Load_Setting treats odd, partial, missing or broken files.
 * Each read goes through a real file in a TempDir. The SettingsQuirks cases pair one input with
 * the five values expected from it. A broken file gives defaults and is copied byte for byte
 * beside itself with ".bad" added, and a later save leaves that copy alone.
 */
#include "common/AppSettings.h"
#include "common/FileError.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// proj, ip and lang are the inner contents of lastproj, lastipadd and lastlang; internet is
// appended as it is, so "" leaves lastinternet out altogether.
std::string Settings_Xml(const std::string& proj, const std::string& ip, const std::string& lang,
                         const std::string& internet)
{
    return "<Conf_Settings><lastproj>" + proj + "</lastproj><lastipadd>" + ip +
           "</lastipadd><lastlang>" + lang + "</lastlang>" + internet + "</Conf_Settings>";
}

// A lastinternet element with all four flags set to 1.
const std::string All_On =
    "<lastinternet><enable_internet>1</enable_internet><enable_update>1</enable_update>"
    "<enable_jump_field_tables>1</enable_jump_field_tables>"
    "<Double_Click_Auto_Size>1</Double_Click_Auto_Size></lastinternet>";

// The file lives only as long as dir, so Load_Setting must have finished reading it before Read
// returns its result.
AppSettings Read(const std::string& xml)
{
    TempDir dir;
    dir.Write("Quorvex.xml", xml);
    return Load_Setting(dir.File("Quorvex.xml"));
}

TEST(AppSettings, SaveWritesTheWholeTreeInOrder)
{
    TempDir dir;
    AppSettings s;
    Save_Setting(s, dir.File("Quorvex.xml"));
    EXPECT_EQ(dir.Read("Quorvex.xml"),
              "<Conf_Settings><lastproj><projectname></projectname></lastproj>"
              "<lastipadd><ipaddress>192.168.2.205</ipaddress></lastipadd>"
              "<lastlang><language>English</language></lastlang>"
              "<lastinternet><enable_internet>0</enable_internet><enable_update>0</enable_update>"
              "<enable_jump_field_tables>0</enable_jump_field_tables>"
              "<Double_Click_Auto_Size>0</Double_Click_Auto_Size></lastinternet></Conf_Settings>");
}

TEST(AppSettings, RoundTripKeepsEveryValue)
{
    TempDir dir;
    AppSettings s;
    // Spaces at both ends, markup characters, CR, LF, tab and both quote kinds must survive
    // escaping and come back neither trimmed nor normalised.
    s.Active_Project_Name = " Hall <A> & B\r\n\t\"' ";
    s.Last_IP_Address = "10.0.0.7";
    s.Language_Name = "Italiano";
    s.enable_internet = true;
    s.enable_jump_field_tables = true;
    Save_Setting(s, dir.File("Quorvex.xml"));
    AppSettings r = Load_Setting(dir.File("Quorvex.xml"));
    EXPECT_EQ(r.Active_Project_Name, s.Active_Project_Name);
    EXPECT_EQ(r.Last_IP_Address, "10.0.0.7");
    EXPECT_EQ(r.Language_Name, "Italiano");
    EXPECT_TRUE(r.enable_internet);
    // enable_update and Double_Click_Auto_Size were never set, so they show that false values
    // survive the round trip too.
    EXPECT_FALSE(r.enable_update);
    EXPECT_TRUE(r.enable_jump_field_tables);
    EXPECT_FALSE(r.Double_Click_Auto_Size);
}

TEST(AppSettings, TextsThatXmlCannotHoldDoNotSpoilTheFile)
{
    TempDir dir;
    AppSettings s;
    // \x01 is a control character XML cannot hold and \xFF is not valid UTF-8; each comes back as
    // U+FFFD (EF BF BD), and the fields after it still read.
    s.Active_Project_Name = std::string("a\x01") + "b\xFF";
    s.Language_Name = "Deutsch";
    Save_Setting(s, dir.File("Quorvex.xml"));
    AppSettings r = Load_Setting(dir.File("Quorvex.xml"));
    EXPECT_EQ(r.Active_Project_Name, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(r.Language_Name, "Deutsch");
}

// One quirk case: a description used as its name, the XML input, and the values expected for the
// three texts and the first two flags.
struct QuirkCase {
    const char* what;
    std::string xml;
    std::string project, ip, language;
    bool internet, update;
};

// Makes gtest print only the description of a failing case instead of the raw bytes of the struct.
void PrintTo(const QuirkCase& k, std::ostream* os) { *os << k.what; }

class SettingsQuirks : public testing::TestWithParam<QuirkCase> {};

TEST_P(SettingsQuirks, ReadsEachValueOnItsOwn)
{
    const QuirkCase& k = GetParam();
    AppSettings s = Read(k.xml);
    EXPECT_EQ(s.Active_Project_Name, k.project) << k.what;
    EXPECT_EQ(s.Last_IP_Address, k.ip) << k.what;
    EXPECT_EQ(s.Language_Name, k.language) << k.what;
    EXPECT_EQ(s.enable_internet, k.internet) << k.what;
    EXPECT_EQ(s.enable_update, k.update) << k.what;
}

const std::string P = "<lastproj><projectname>Hall</projectname></lastproj>";

// Each value is looked up on its own, so a missing, misspelt or malformed element gives that
// field's default and leaves the others alone. A child element or a comment inside a text gives
// the default, while an empty element gives "". Only the exact text "1" turns a flag on, so "true"
// and " 1" stay off.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsQuirks,
    testing::Values(
        QuirkCase{"complete", Settings_Xml("<projectname>Hall</projectname>", "<ipaddress>1.2.3.4</ipaddress>",
                  "<language>Deutsch</language>", All_On), "Hall", "1.2.3.4", "Deutsch", true, true},
        QuirkCase{"root name ignored", "<Other>" + P + "</Other>", "Hall", "192.168.2.205", "English",
                  false, false},
        QuirkCase{"no lastinternet, rest still read", Settings_Xml("<projectname>Hall</projectname>",
                  "<ipaddress>1.2.3.4</ipaddress>", "<language>Deutsch</language>", ""),
                  "Hall", "1.2.3.4", "Deutsch", false, false},
        QuirkCase{"present but empty", Settings_Xml("<projectname/>", "<ipaddress></ipaddress>",
                  "<language/>", All_On), "", "", "", true, true},
        QuirkCase{"child element gives default", Settings_Xml("<projectname><b>x</b></projectname>",
                  "<ipaddress><x/></ipaddress>", "<language>De<i/>utsch</language>", All_On),
                  "", "192.168.2.205", "English", true, true},
        QuirkCase{"comment inside gives default", Settings_Xml("", "<ipaddress>1.2<!--c-->.3.4</ipaddress>",
                  "", ""), "", "192.168.2.205", "English", false, false},
        QuirkCase{"texts not trimmed", Settings_Xml("<projectname> Hall </projectname>",
                  "<ipaddress> 1.2.3.4\n</ipaddress>", "<language> </language>", ""),
                  " Hall ", " 1.2.3.4\n", " ", false, false},
        QuirkCase{"names are case-sensitive", Settings_Xml("<ProjectName>Hall</ProjectName>",
                  "<IPaddress>1.2.3.4</IPaddress>", "<language>Deutsch</language>",
                  "<lastinternet><Enable_Internet>1</Enable_Internet><enable_update>1</enable_update></lastinternet>"),
                  "", "192.168.2.205", "Deutsch", false, true},
        QuirkCase{"only 1 is on", Settings_Xml("", "", "",
                  "<lastinternet><enable_internet>true</enable_internet><enable_update> 1</enable_update></lastinternet>"),
                  "", "192.168.2.205", "English", false, false},
        QuirkCase{"1 with 0", Settings_Xml("", "", "",
                  "<lastinternet><enable_internet>1</enable_internet><enable_update>0</enable_update></lastinternet>"),
                  "", "192.168.2.205", "English", true, false},
        QuirkCase{"elements in another order", "<C><lastinternet><enable_update>1</enable_update></lastinternet>"
                  "<lastlang><language>Deutsch</language></lastlang></C>", "", "192.168.2.205", "Deutsch",
                  false, true},
        QuirkCase{"CDATA is text", Settings_Xml("<projectname><![CDATA[a<b]]></projectname>", "", "", ""),
                  "a<b", "192.168.2.205", "English", false, false},
        QuirkCase{"first node not an element", "<!-- saved -->" + std::string("<C>") + P + "</C>", "",
                  "192.168.2.205", "English", false, false}));

// A missing file is not a broken one: it gives defaults and no .bad copy.
TEST(AppSettings, MissingFileGivesDefaults)
{
    TempDir dir;
    AppSettings s = Load_Setting(dir.File("Quorvex.xml"));
    EXPECT_EQ(s.Active_Project_Name, "");
    EXPECT_EQ(s.Last_IP_Address, "192.168.2.205");
    EXPECT_EQ(s.Language_Name, "English");
    EXPECT_FALSE(s.enable_internet || s.enable_update || s.enable_jump_field_tables ||
                 s.Double_Click_Auto_Size);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Quorvex.xml.bad")));
}

TEST(AppSettings, BrokenFileGivesDefaultsAndIsKeptAsBad)
{
    // The inputs are a second root after a complete tree, an unclosed tree, an empty file, and
    // bytes that are not text. Each is kept as .bad and left in place, and saving afterwards
    // replaces only Quorvex.xml.
    for (const std::string& broken :
         {Settings_Xml("<projectname>Hall</projectname>", "", "", All_On) + "<second/>",
          std::string("<Conf_Settings><lastproj>"), std::string(""), std::string("\xFF\xFE<\0a", 5)}) {
        TempDir dir;
        dir.Write("Quorvex.xml", broken);
        AppSettings s = Load_Setting(dir.File("Quorvex.xml"));
        EXPECT_EQ(s.Active_Project_Name, "");
        EXPECT_FALSE(s.enable_internet);
        EXPECT_EQ(dir.Read("Quorvex.xml.bad"), broken);
        EXPECT_EQ(dir.Read("Quorvex.xml"), broken);
        Save_Setting(s, dir.File("Quorvex.xml"));
        EXPECT_EQ(dir.Read("Quorvex.xml.bad"), broken);
    }
}

TEST(AppSettings, SaveIntoAMissingFolderThrows)
{
    TempDir dir;
    // The missing folder is not created, so the save fails with FileError.
    EXPECT_THROW(Save_Setting(AppSettings{}, dir.File("none/Quorvex.xml")), FileError);
}

}  // namespace
