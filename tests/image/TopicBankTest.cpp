// Subscribe and publish records from MQTT_Set_Topic.xml.
#include "ExpectedBytes.h"
#include "ProjectFolder.h"
#include "image/TopicReader.h"

#include <gtest/gtest.h>

namespace {

// This is the bank2 offset where the topic data begins. Offset b lies at address 0x80000 + b, so
// 686 is address 0x802AE.
constexpr size_t Variable_Region = 686;

// Builds a project with a single publish row and no subscriptions, and returns only bank2. Passing
// false omits ParGen.xml.
std::string Publish_Only_Bank2(const Attributes& row, bool with_parameters = true)
{
    ProjectFolder p;
    if (with_parameters) p.ParGen({});
    p.Topics({Publish_Row(row)}, {});
    return p.Build().bank2;
}

TEST(TopicBank, PublishRecordFieldsAndTexts)
{
    std::string b2 = Publish_Only_Bank2({{"Topic", "a/b"}, {"Retained", "Y"}, {"QoS", "1"},
                                         {"DataType", "Int"}, {"Dimension", "2"}, {"Position", "10"},
                                         {"Template", "$VALUE$"}, {"OnChange", "Y"}, {"OnCMD", "N"},
                                         {"OnTimer", "Y"}, {"Time", "5000"}, {"Mnemonic", ""},
                                         {"IPAddress", "1.2.3.4"}, {"InputTemplate", "ignored"}});
    // The 49-byte record starts right at Variable_Region, and its texts follow it: the topic at
    // +49, then the template after the 4 bytes of "a/b" and its terminator.
    const uint32_t record = 0x802AE, topic = record + 49, tmpl = topic + 4;
    ExpectedBytes e;
    // Field offsets from the record start are 0, 4 (12 bytes), 16, 17, 21, 25, 29, 33, 37, 39, 41
    // and 45, which add up to 49. The empty Mnemonic and the ignored InputTemplate both give
    // 0x802AD, and the ignored IPAddress gives 0.
    e.u32(0x802AD).mqtt_string(topic, 3).u8(1).i32(1).u32(0x802AD).u32(tmpl);
    // Options 5 comes from OnChange and OnTimer being on; PublishFieldRules shows OnCMD alone is 2
    // and all three together are 7. The data type "Int" gives 1, and the dimension 2 is stored in
    // 16 bits.
    e.u32(0).u32(10).u16(2).u16(1).u32(5000).u32(5);
    e.text("a/b").text("$VALUE$");
    // The whole tail of bank2 is compared, so nothing may follow the last text.
    EXPECT_EQ(b2.substr(Variable_Region), e.b);
    EXPECT_EQ(Field_At(b2, hdr::Publish_Topic_Count, 4), 1u);
    EXPECT_EQ(Field_At(b2, hdr::Publish_Data_Add, 4), record);
    // A publish-only project has no subscribe lists.
    EXPECT_EQ(Field_At(b2, hdr::Topic_Filter_Count, 4), 0u);
    // An absent subscribe list has its address fields set to 0x80200 rather than 0.
    for (size_t f : {hdr::Topic_Filters_Add, hdr::Topic_Filter_QoS_Add, hdr::Subscribe_Data_Add})
        EXPECT_EQ(Field_At(b2, f, 4), 0x80200u);
}

// Publish record fields by their offset inside the record.
TEST(TopicBank, PublishFieldRules)
{
    // Offset counts from the start of the 49-byte publish record, and width is the number of bytes
    // Field_At reads. Negative numbers read back as two's complement, so -1 in 4 bytes is
    // 0xFFFFFFFF. The 2-byte dimension keeps only the low 16 bits: 70000 - 65536 = 4464.
    struct Case {
        const char* what;
        Attributes row;
        size_t offset;
        int width;
        uint32_t expected;
    } cases[] = {
        {"timer off keeps time 0", {{"OnTimer", "N"}, {"Time", "5000"}}, 41, 4, 0},
        {"timer time trimmed", {{"OnTimer", "Y"}, {"Time", " 250\t"}}, 41, 4, 250},
        {"timer time not a number", {{"OnTimer", "Y"}, {"Time", "soon"}}, 41, 4, 0},
        {"options all", {{"OnChange", "y"}, {"OnCMD", "Y"}, {"OnTimer", "y"}}, 45, 4, 7},
        {"options cmd only", {{"OnCMD", "Y"}, {"OnChange", ""}, {"OnTimer", "YES"}}, 45, 4, 2},
        {"retained lower case", {{"Retained", "y"}}, 16, 1, 1},
        {"retained empty", {{"Retained", ""}}, 16, 1, 0},
        {"retained N", {{"Retained", "N"}}, 16, 1, 0},
        {"retained with blank", {{"Retained", " Y"}}, 16, 1, 0},
        {"qos 2", {{"QoS", "2"}}, 17, 4, 2},
        {"qos leading blanks", {{"QoS", "  1"}}, 17, 4, 1},
        {"qos hexadecimal", {{"QoS", "$2"}}, 17, 4, 2},
        {"qos negative", {{"QoS", "-1"}}, 17, 4, 0xFFFFFFFF},
        {"data type Base64", {{"DataType", "Base64"}}, 39, 2, 3},
        {"data type padded", {{"DataType", " float "}}, 39, 2, 2},
        {"data type String", {{"DataType", "String"}}, 39, 2, 0},
        {"data type unknown", {{"DataType", "Double"}}, 39, 2, 0},
        {"dimension low 16 bits", {{"Dimension", "70000"}}, 37, 2, 4464},
        {"dimension not a number", {{"Dimension", "two"}}, 37, 2, 4},
        {"dimension empty", {{"Dimension", ""}}, 37, 2, 4},
        {"position", {{"Position", "1439"}}, 33, 4, 1439},
        {"position not a number", {{"Position", "x"}}, 33, 4, 0},
        {"position negative", {{"Position", "-2"}}, 33, 4, 0xFFFFFFFE},
        {"source ip always 0", {{"IPAddress", "10.0.0.1"}}, 29, 4, 0},
        {"input template always empty", {{"InputTemplate", "x"}}, 21, 4, 0x802AD},
    };
    // Each case builds its own folder, so the cases cannot affect one another.
    for (const Case& c : cases) {
        std::string b2 = Publish_Only_Bank2(c.row);
        EXPECT_EQ(Field_At(b2, Variable_Region + c.offset, c.width), c.expected) << c.what;
    }
}

TEST(TopicBank, SubscribeRecordsListsAndTexts)
{
    ProjectFolder p;
    p.ParGen({});
    p.Topics({}, {Subscribe_Row({{"Topic", "in/1"}, {"QoS", "2"}, {"DataType", "float"},
                                 {"Dimension", "70000"}, {"Position", "3"}, {"Template", "T1"},
                                 {"IPAddress", "1.2.3.4"}, {"Port", "502"}, {"EthType", "UDP"},
                                 {"InputTemplate", "x"}, {"Retained", "Y"}, {"Mnemonic", "m"}}),
                  Subscribe_Row({{"Topic", ""}, {"QoS", "0"}, {"DataType", "?"},
                                 {"Dimension", ""}, {"Position", "p"}, {"Template", ""}})});
    std::string b2 = p.Build().bank2;
    // Both filters take 12 bytes each (24). The filter text "in/1" with its terminator takes 5,
    // the QoS list takes 2 × 4 = 8, and the two 27-byte records take 54, after which come the
    // template texts.
    const uint32_t filters = 0x802AE, filter_text = filters + 24, qos = filter_text + 5,
                   records = qos + 8, texts = records + 54;
    ExpectedBytes e;
    // The second row's empty topic gives a zero address and zero length, and no text is stored for
    // it.
    e.mqtt_string(filter_text, 4).mqtt_string(0, 0).text("in/1").i32(2).i32(0);
    // Unlike the 16-bit publish field, the dimension here keeps the full 70000. After the template
    // address, these fields match the second row's, so IPAddress, Port, EthType, InputTemplate,
    // Retained and Mnemonic leave no trace.
    e.u32(3).u32(70000).u32(2).u32(texts).u32(0x802AD).u32(0).u16(0).u8(0);
    // For the second row, the position "p" reads as 0, the empty dimension falls back to 4, the
    // type "?" gives 0, and the empty template gives 0x802AD.
    e.u32(0).u32(4).u32(0).u32(0x802AD).u32(0x802AD).u32(0).u16(0).u8(0);
    e.text("T1");
    EXPECT_EQ(b2.substr(Variable_Region), e.b);
    EXPECT_EQ(Field_At(b2, hdr::Topic_Filter_Count, 4), 2u);
    EXPECT_EQ(Field_At(b2, hdr::Topic_Filters_Add, 4), filters);
    EXPECT_EQ(Field_At(b2, hdr::Topic_Filter_QoS_Add, 4), qos);
    EXPECT_EQ(Field_At(b2, hdr::Subscribe_Data_Add, 4), records);
    EXPECT_EQ(Field_At(b2, hdr::Publish_Topic_Count, 4), 0u);
    EXPECT_EQ(Field_At(b2, hdr::Publish_Data_Add, 4), 0x80200u);
}

TEST(TopicBank, LineBreaksLeavePublishTextsButStayInSubscribeTemplates)
{
    ProjectFolder p;
    p.ParGen({});
    p.Topics({Publish_Row({{"Topic", "a\r\n/b"}, {"Template", "{\"v\":\r\n$VALUE$}"},
                           {"Mnemonic", "two\nlines"}})},
             {Subscribe_Row({{"Topic", "s\n/t"}, {"Template", "{\r\n$VALUE$\n}"}})});
    std::string b2 = p.Build().bank2;
    // The offset skips one 12-byte filter entry, then "s/t\0" (4), one QoS (4) and one 27-byte
    // record. The publish texts follow the 13 subscribe-template bytes and the 49-byte publish
    // record.
    size_t filter_text = 686 + 12, sub_texts = filter_text + 4 + 4 + 27;
    size_t pub_texts = sub_texts + 13 + 49;
    EXPECT_EQ(b2.substr(filter_text, 4), std::string("s/t\0", 4));
    EXPECT_EQ(b2.substr(sub_texts, 13), std::string("{\r\n$VALUE$\n}\0", 13));
    // The publish texts are stored in the order mnemonic, topic, template, each with every CR and
    // LF removed.
    EXPECT_EQ(b2.substr(pub_texts), std::string("two\nlines\0a/b\0{\"v\":$VALUE$}\0", 28));
}

TEST(TopicBank, LiteralLineBreaksInAttributesAreBlanksByXmlRules)
{
    ProjectFolder p;
    p.ParGen({});
    // The raw XML holds a literal newline inside an attribute, which Xml_Escape would never write.
    p.Write("MQTT_Set_Topic.xml",
            "<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe>"
            "<row Topic=\"t\" QoS=\"0\" Template=\"a\nb&#10;c\"/></MQTT_Subscribe></MQTT_Set_Topic>");
    std::string b2 = p.Build().bank2;
    // The template text is the last thing in bank2. By XML attribute normalisation the literal
    // newline becomes a blank, while &#10; stays LF.
    EXPECT_EQ(b2.substr(b2.size() - 6), std::string("a b\nc\0", 6));
}

TEST(TopicBank, WithoutParameterFileOnlyTheFirstSubscriptionAndNoTypes)
{
    ProjectFolder p;
    p.Topics({Publish_Row({{"Topic", "p"}, {"DataType", "Float"}, {"Dimension", "8"}, {"Position", "5"}})},
             {Subscribe_Row({{"Topic", "s1"}, {"DataType", "Float"}, {"Dimension", "8"}, {"Position", "5"}}),
              Subscribe_Row({{"Topic", "s2"}, {"QoS", "bad"}}), Subscribe_Row({{"Topic", "s3"}})});
    std::string b2 = p.Build().bank2;
    EXPECT_EQ(Field_At(b2, hdr::Mode, 4), 0u);
    EXPECT_EQ(Field_At(b2, hdr::Topic_Filter_Count, 4), 1u);
    // Only s1 is compiled: 43 bytes are its filter entry (12), QoS (4) and record (27), 3 bytes
    // are "s1\0", 49 bytes are the publish record and 2 bytes are "p\0".
    EXPECT_EQ(b2.size(), 686u + 43 + 3 + 49 + 2);
    // Subtracting 0x80000 turns a stored address back into a bank2 offset.
    size_t sub = Field_At(b2, hdr::Subscribe_Data_Add, 4) - 0x80000;
    EXPECT_EQ(b2.substr(sub, 12), std::string(12, '\0'));  // position, length, type
    size_t pub = Field_At(b2, hdr::Publish_Data_Add, 4) - 0x80000;
    EXPECT_EQ(Field_At(b2, pub + 33, 4), 0u);  // position
    EXPECT_EQ(Field_At(b2, pub + 37, 2), 0u);  // length
    EXPECT_EQ(Field_At(b2, pub + 39, 2), 0u);  // type
}

TEST(TopicBank, RowsAreElementsOfTheListsOnly)
{
    // Whitespace text and a comment sit between the rows; only row elements inside a list are
    // counted.
    ProjectFolder p;
    p.ParGen({});
    p.Write("MQTT_Set_Topic.xml",
            "<MQTT_Set_Topic>\n <MQTT_Publish>\n </MQTT_Publish>\n <MQTT_Subscribe>\n"
            "  <!-- a note --><row Topic=\"a\" QoS=\"1\"/>\n  <row Topic=\"b\" QoS=\"0\"/>\n"
            " </MQTT_Subscribe>\n</MQTT_Set_Topic>");
    std::string b2 = p.Build().bank2;
    EXPECT_EQ(Field_At(b2, hdr::Topic_Filter_Count, 4), 2u);
    EXPECT_EQ(Field_At(b2, hdr::Publish_Topic_Count, 4), 0u);
}

TEST(TopicBank, DataTypeCodesAndLineBreakStripping)
{
    const std::pair<const char*, uint16_t> codes[] = {
        {"STRING", 0}, {"INT", 1}, {"FLOAT", 2}, {"BASE64", 3}, {"int", 1},
        {"\tBase64 ", 3}, {"", 0}, {"In t", 0}, {"INTEGER", 0}};
    // Matching ignores case and surrounding whitespace. An inner blank or any other word, such as
    // INTEGER, gives 0, as does an empty string.
    for (const auto& [text, code] : codes) EXPECT_EQ(Data_Type_Code(text), code) << text;
    // Every CR and LF is removed wherever it appears, while blanks and tabs are kept.
    EXPECT_EQ(Strip_Line_Breaks("a\r\nb\rc\nd \t"), "abcd \t");
}

}  // namespace
