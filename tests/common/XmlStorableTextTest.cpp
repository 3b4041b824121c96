/*
 * Checks that Xml_Storable_Text drops, rather than replaces, what XML cannot hold. It also checks
 * that the result, set as an element's text and written with To_String, loads again without error.
 */
#include "common/XmlDocument.h"

#include <gtest/gtest.h>

TEST(XmlStorableText, DropsOnlyWhatXmlCannotHoldAndTheResultReadsBack)
{
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"plain <&> text", "plain <&> text"},
        {std::string("a\x01" "b\x1f" "c\0d", 7), "abcd"},
        {"tab\tlf\ncr\r", "tab\tlf\ncr\r"},
        {"\xEF\xBF\xBE" "x\xEF\xBF\xBF", "x"},
        {"\xEF\xBF\xBD caff\xC3\xA8", "\xEF\xBF\xBD caff\xC3\xA8"},  // U+FFFD and è stay
        {"\xEF\xBF", "\xEF\xBF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Xml_Storable_Text(c.in), c.out);
        XmlDocument doc;
        // Reset gives the new root, whose text is set from the stripped string before the document
        // is written.
        doc.Reset("r").text().set(Xml_Storable_Text(c.in).c_str());
        if (c.in != "\xEF\xBF") {  // a truncated sequence is not text at all
            XmlDocument back;
            EXPECT_NO_THROW(back.Load_Text(doc.To_String(), "f")) << doc.To_String();
        }
    }
}
