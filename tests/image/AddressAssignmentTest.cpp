// Placement of texts and lists in bank 2 and the addresses that point at them.
#include "ExpectedBytes.h"
#include "ProjectFolder.h"
#include "image/PutPrimitives.h"

#include <gtest/gtest.h>

namespace {

// Bank 2 addresses are 0x80000 plus the byte offset. With no server URL, the server address points
// at 0x802AD (offset 685), a zero byte at the header's end. The client ID text is therefore the
// first text and starts at offset 686, address 0x802AE.
TEST(AddressAssignment, ClientIdRightAfterAnEmptyServerAddress)
{
    ProjectFolder p;
    p.ParGen({{"MQTT_Client_ID", "abc"}});
    std::string b2 = p.Build().bank2;
    EXPECT_EQ(b2.substr(hdr::ClientID, 12),
              std::string("\xAE\x02\x08\x00\x03\x00\x00\x00\xAE\x02\x08\x00", 12));
    EXPECT_EQ(Field_At(b2, hdr::Server_Address_Add, 4), 0x802ADu);
    EXPECT_EQ(b2.substr(686), std::string("abc\0", 4));  // 0x802AE to 0x802B1
}

// Empty MQTT string records are twelve zero bytes, meaning null, while empty plain address fields
// point at 0x802AD.
TEST(AddressAssignment, EmptyTextsInStringRecordsAreNullOthersPointAtTheHeaderEnd)
{
    ProjectFolder p;
    p.ParGen({{"MQTT_Server_URL", "broker"}});
    std::string b2 = p.Build().bank2;
    EXPECT_EQ(Field_At(b2, hdr::Server_Address_Add, 4), 0x802AEu);  // always right after the header
    for (size_t record : {hdr::ClientID, hdr::WillTopic, hdr::WillMessage, hdr::Username, hdr::Password})
        EXPECT_EQ(b2.substr(record, 12), std::string(12, '\0')) << record;
    for (size_t address : {hdr::TLS_Server_Cert_Add, hdr::TLS_Client_Cert_Add, hdr::TLS_Client_Key_Add,
                           hdr::TLS_Client_Key_Add_Pass, hdr::NTP_Server_Address_Add})
        EXPECT_EQ(Field_At(b2, address, 4), 0x802ADu) << address;
    EXPECT_EQ(b2.at(hdr::End), '\0');
}

// M, then two bytes for ü, then four more letters make a length of 7 bytes. The will topic
// therefore starts at 0x802AE plus 8, after the zero byte.
TEST(AddressAssignment, LengthsCountUtf8Bytes)
{
    ProjectFolder p;
    // Six characters, one of them two bytes long in UTF-8.
    p.ParGen({{"MQTT_Client_ID", "M\xC3\xBCller"}, {"MQTT_Will_Topic_Name", "w"}});
    std::string b2 = p.Build().bank2;
    EXPECT_EQ(Field_At(b2, hdr::ClientID + 4, 4), 7u);
    EXPECT_EQ(Field_At(b2, hdr::WillTopic, 4), 0x802AEu + 8);
    EXPECT_EQ(b2.substr(686), std::string("M\xC3\xBCller\0w\0", 10));
}

// Each text in its place, one after the other, in the order of the parameter texts.
TEST(AddressAssignment, ParameterTextsFollowTheHeaderInTheirOrder)
{
    ProjectFolder p;
    p.ParGen({{"NTP_Server_URL", "ntp"}, {"TLS_Client_Auth_Key_Password", "kp"},
              {"TLS_Client_Auth_Key", "key"}, {"TLS_Client_Auth_Certificate", "cc"},
              {"TLS_Server_Auth_Certificate", "sc"}, {"MQTT_Password", "pw"},
              {"MQTT_Username", "u"}, {"MQTT_Will_Message", "wm"},
              {"MQTT_Will_Topic_Name", "wt"}, {"MQTT_Client_ID", "id"},
              {"MQTT_Server_URL", "srv"}});
    std::string b2 = p.Build().bank2;
    // The texts are laid out in a fixed field order: server, client ID, will topic, will message,
    // username, password, server and client certificates, key, key password, NTP. This holds even
    // though ParGen lists them in reverse.
    EXPECT_EQ(b2.substr(686), std::string("srv\0id\0wt\0wm\0u\0pw\0sc\0cc\0key\0kp\0ntp\0", 35));
    // Each address is v plus the bytes of the earlier texts with their zero bytes. For example,
    // the will topic is at v + 7, after srv and id take four and three bytes.
    const uint32_t v = 0x802AE;
    struct {
        size_t field;
        uint32_t address;
    } expected[] = {
        {hdr::Server_Address_Add, v},       {hdr::ClientID, v + 4},
        {hdr::WillTopic, v + 7},            {hdr::WillMessage, v + 10},
        {hdr::Username, v + 13},            {hdr::Password, v + 15},
        {hdr::TLS_Server_Cert_Add, v + 18}, {hdr::TLS_Client_Cert_Add, v + 21},
        {hdr::TLS_Client_Key_Add, v + 24},  {hdr::TLS_Client_Key_Add_Pass, v + 28},
        {hdr::NTP_Server_Address_Add, v + 31},
    };
    for (const auto& e : expected) EXPECT_EQ(Field_At(b2, e.field, 4), e.address) << e.field;
    EXPECT_EQ(Field_At(b2, hdr::TLS_Client_Key_Len, 4), 3u);
    // A string record holds the address at offset 0, the length at offset 4 and the address again
    // at offset 8.
    EXPECT_EQ(Field_At(b2, hdr::Password + 8, 4), v + 15);  // the address again
}

TEST(AddressAssignment, Bank2SizeIsTheSumOfItsParts)
{
    struct Case {
        const char* what;
        Attributes keys;
        std::vector<Attributes> publish, subscribe;
        size_t text_bytes;  // every non-empty text with its zero byte
    } cases[] = {
        {"no topics", {{"MQTT_Server_URL", "a.b"}}, {}, {}, 4},
        {"subscribe rows",
         {},
         {},
         {Subscribe_Row({{"Topic", "x/y"}, {"Template", "$VALUE$"}}), Subscribe_Row({{"Topic", ""}})},
         4 + 8},
        {"publish rows",
         {{"MQTT_Client_ID", "c"}},
         {Publish_Row({{"Topic", "p"}, {"Mnemonic", "m"}, {"Template", "tt"}}), Publish_Row({})},
         {},
         2 + 2 + 2 + 3 + 2},
    };
    for (const Case& c : cases) {
        ProjectFolder p;
        p.ParGen(c.keys);
        p.Topics(c.publish, c.subscribe);
        // Bank 2 is 686 bytes of header and table, 43 bytes per subscribe record and 49 per
        // publish record, plus each non-empty text with its zero byte. For the subscribe rows, x/y
        // takes 4 and $VALUE$ takes 8, and the empty topic adds nothing.
        size_t expected = 686 + c.text_bytes + 43 * c.subscribe.size() + 49 * c.publish.size();
        EXPECT_EQ(p.Build().bank2.size(), expected) << c.what;
    }
}

// The writers on their own: what an empty text and address 0 become.
TEST(AddressAssignment, WritersForTextsAddressesAndStringRecords)
{
    std::string buf;
    // An empty text writes nothing and returns the offset unchanged; "ab" writes three bytes and
    // returns the next offset, 3.
    EXPECT_EQ(Put_String("", 5, buf), 5u);
    EXPECT_TRUE(buf.empty());
    EXPECT_EQ(Put_String("ab", 0, buf), 3u);
    EXPECT_EQ(buf, std::string("ab\0", 3));
    // Put_Address stores four bytes and returns the offset after them; an argument of 0 is stored
    // as 0x80200.
    EXPECT_EQ(Put_Address(0, 3, buf), 7u);
    EXPECT_EQ(Field_At(buf, 3, 4), 0x80200u);
    TMQTTString s{"abc", 174, 3};
    // A string record is twelve bytes, so writing it at offset 7 returns 19; an empty record is
    // written as twelve zeros.
    EXPECT_EQ(Put_MQTTString(s, 7, buf), 19u);
    EXPECT_EQ(buf.substr(7), std::string("\xAE\x02\x08\x00\x03\x00\x00\x00\xAE\x02\x08\x00", 12));
    TMQTTString empty;
    Put_MQTTString(empty, 19, buf);
    EXPECT_EQ(buf.substr(19), std::string(12, '\0'));
}

}  // namespace
