// Values nested far deeper than any tool would write them: reading must not use the stack once per
// level, and must still give the text in document order and stop at the value's end.
#include "common/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

std::string Nested(size_t depth, const std::string& inner)
{
    std::string text;
    text.reserve(depth * 7 + inner.size());
    for (size_t i = 0; i < depth; ++i) text += "<a>";
    text += inner;
    for (size_t i = 0; i < depth; ++i) text += "</a>";
    return text;
}

// 200,000 levels inside one value: a 1.4 MB ParGen.xml. Both readers, the text collection and the
// document's destruction go through every level.
TEST(XmlNesting, ValueNestedTwoHundredThousandLevelsDeepIsRead)
{
    const std::string text = "<Par_Gen><MQTT_Server_URL>" + Nested(200000, "broker") +
                             "</MQTT_Server_URL><WiFi_Port>7</WiFi_Port></Par_Gen>";
    EXPECT_NO_THROW(Check_Well_Formed(text, "ParGen.xml"));
    XmlDocument doc;
    doc.Load_Text(text, "ParGen.xml");
    pugi::xml_node value = Child_Element(doc.Root(), "MQTT_Server_URL");
    EXPECT_EQ(Node_Text(value), "broker");
    EXPECT_FALSE(Holds_Only_Text(value));
    EXPECT_EQ(Node_Text(Child_Element(doc.Root(), "WiFi_Port")), "7");
    doc.Load_Text("<r/>", "f");  // drops the deep document
    EXPECT_STREQ(doc.Root().name(), "r");
}

TEST(XmlNesting, TextComesInDocumentOrderAndEndsWithTheValue)
{
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"<v>a<b>b<c>c</c>d</b>e</v>", "abcde"},
        {"<v><b><c><d>1</d></c></b>2<b/>3</v>", "123"},
        {"<v>x<!--no--><?pi no?><![CDATA[<y>]]><b><![CDATA[z]]></b></v>", "x<y>z"},
        {"<v><b/><c></c></v>", ""},
        {"<v/>", ""},
    };
    for (const Case& c : cases) {
        XmlDocument doc;
        // The text of what follows the value, and of what holds it, is not the value's.
        doc.Load_Text(std::string("<r>before") + c.value + "<after>no</after>after</r>", "f");
        EXPECT_EQ(Node_Text(doc.Root().child("v")), c.text) << c.value;
    }
}

}  // namespace
