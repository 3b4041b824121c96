/*
 * Checks the built-in default texts and a TextCatalogue filled from them. After filling, ids 0 to
 * 4999 all hold a text: listed ids hold their exact quoted text, the rest a single blank, and ids
 * outside that range give an empty string. The table itself must be strictly ordered and free of
 * empty texts, and the process-wide catalogue behind Text() starts out filled.
 */
#include "texts/DefaultTexts.h"
#include "texts/TextCatalogue.h"

#include <gtest/gtest.h>

#include <set>

TEST(DefaultTexts, CatalogueHoldsExactly5000TextsAfterFilling)
{
    TextCatalogue c;
    EXPECT_EQ(c.Count(), 0);
    c.Fill_Default_Texts();
    EXPECT_EQ(c.Count(), 5000);
    // Filling again after a change restores the default for id 1 and leaves the count at 5000, so
    // filling overwrites entries rather than adding them.
    c.Set(1, "changed");
    c.Fill_Default_Texts();
    EXPECT_EQ(c.Count(), 5000);
    EXPECT_EQ(c.Text(1), "Step 1");
}

TEST(DefaultTexts, QuotedTextsOfEveryBlock)
{
    struct Case {
        int id;
        const char* text;
    };
    // Texts are compared character for character, so leading and trailing blanks, as in ids 9,
    // 305, 306 and 317, are part of each expected text. The same text may stand under different
    // ids, as 751 and 3711 show.
    const Case cases[] = {
        {0, "Begin"},
        {5, "Step 5"},
        {9, "None Configuration Opened "},
        {11, "Opened Configuration of the Converter : "},
        {18, "Error! Project not Valid"},
        {19, "New Version Available. Click Here for more Details"},
        {49, "M_Bus network configuration already exists for this configuration. Do you want to continue?"},
        {72, "Select the DALI Devices Present in Network"},
        {106, "Error! Name project is not valid because directory already exists"},
        {110, "Cancel the New Configuration"},
        {202, "List of Avaliable Configurations"},
        {207, "Cancel open of Configuration"},
        {304, "Selected Language : "},
        {305, "Page "},
        {306, " / "},
        {317, " to "},
        {318, "?"},
        {321, "Enable Auto Size of Table Columns by Double Click"},
        {400, "Set Communication"},
        {459, "Insert Third byte of IP Address"},
        {482, "Client Mode"},
        {527, "Insert Third byte of First IP Address for the DHCP"},
        {542, "Auto Search"},
        {543, "1"},
        {553, "11"},
        {576, "Error Ethernet!! IP Address 1 must be between 0 and 255"},
        {577, "Error Ethernet!! IP Address 2 must be between 0 and 255"},
        {583, "Error Ethernet!! SubNet Mask 4 must be between 0 and 255"},
        {586, "Error Ethernet!! Gateway IP 3 must be between 0 and 255"},
        {591, "Error Ethernet!! DNS 4 must be between 0 and 255"},
        {594, "Error WiFi!! IP Address 3 must be between 0 and 255"},
        {599, "Error WiFi!! SubNet Mask 4 must be between 0 and 255"},
        {601, "Error WiFi!! Gateway IP 2 must be between 0 and 255"},
        {607, "Error WiFi!! DNS 4 must be between 0 and 255"},
        {608, "Error WiFi!! Port must be between 0 and 65535 and different from 10000"},
        {610, "Error WiFi!! DHCP First IP Address 2 must be between 0 and 255"},
        {616, "Error WiFi!! DHCP SubNet Mask 4 must be between 0 and 255"},
        {618, "Error NTP!! Poll Time must be between 0 and 10000000 seconds"},
        {700, "Set MQTT Topics"},
        {723, "Are you sure to delete the Row number "},
        {751, "Error row "},
        {756, "!! [MQTT Publish] Position must be beetween 0 and "},
        {789, "!! [MQTT Publish] Time(ms) must be between 1 and 1000000000"},
        {798, "Enable/Disabel the Possibility to Swap the Word for Modbus Register"},
        {1002, "Update Device by Ethernet (UDP)"},
        {1036, "Device Not Found!"},
        {1037, "Error!!! Check the Ip Address"},
        {1100, "Row Already used. Do you want to overwrite the values?"},
        {1102, "Error!!! Copy a valid row before Paste it"},
        {1701, "Set Template"},
        {1708, "Cancel"},
        {1980, "DMX"},
        {1985, "Error DMX!! Channel Number must be between 24 and 512"},
        {3700, "DMX Default Value"},
        {3711, "Error row "},
        {3712, "!! Default Value must be between 0 and 255"},
    };
    TextCatalogue c;
    c.Fill_Default_Texts();
    for (const Case& k : cases) EXPECT_EQ(c.Text(k.id), k.text) << "id " << k.id;
}

TEST(DefaultTexts, PortHintsAgreeAndNameTheDefaultPort)
{
    TextCatalogue c;
    c.Fill_Default_Texts();
    // The two port hints must be the same text and must name MQTT with its default port 1883.
    EXPECT_EQ(c.Text(432), c.Text(509));
    EXPECT_NE(c.Text(432).find("1883"), std::string::npos);
    EXPECT_NE(c.Text(432).find("MQTT"), std::string::npos);
}

TEST(DefaultTexts, UnquotedIdsHoldASingleBlankAndOutsideIdsNothing)
{
    TextCatalogue c;
    c.Fill_Default_Texts();
    // Sample ids are drawn from gaps across the whole range, up to 4999, the last id inside. Ids
    // without a listed text hold one blank, not an empty string.
    for (int id : {73, 99, 111, 480, 574, 619, 799, 1099, 1103, 1709, 2099, 4100, 4219, 4999})
        EXPECT_EQ(c.Text(id), " ") << "id " << id;
    // Only ids outside 0 to 4999 give the empty string.
    EXPECT_EQ(c.Text(-1), "");
    EXPECT_EQ(c.Text(5000), "");
}

TEST(DefaultTexts, TableIsOrderedWithoutDuplicatesOrEmptyTexts)
{
    // Starting at -1 lets the first entry be id 0. EXPECT_GT against the previous id catches both
    // a duplicate and an entry out of order.
    int previous = -1;
    for (const DefaultText& d : Default_Texts()) {
        EXPECT_GT(d.id, previous);
        EXPECT_LT(d.id, TextCatalogue::Size);
        // An empty entry would read the same as an id outside the catalogue, which gives the empty
        // string as checked above.
        EXPECT_STRNE(d.text, "");
        previous = d.id;
    }
}

TEST(DefaultTexts, ProcessCatalogueStartsWithTheDefaults)
{
    // This test fills nothing, so Texts() must already hold the 5000 defaults, and the free Text()
    // reads from that catalogue.
    EXPECT_EQ(Texts().Count(), 5000);
    EXPECT_EQ(Text(18), "Error! Project not Valid");
}
