/*
 * Checks Xml_Safe_Text row by row. Text XML can hold comes back unchanged, and anything else
 * becomes R. The surrogate row gives three R for its three bytes, while the U+FFFE and U+FFFF row
 * gives one R for each three-byte sequence.
 */
#include "common/XmlSafeText.h"

#include <gtest/gtest.h>

TEST(XmlSafeText, ReplacesWhatXmlCannotHoldAndKeepsTheRest)
{
    const std::string R = "\xEF\xBF\xBD";
    struct {
        std::string in, out;
    } cases[] = {
        {"plain <&> text", "plain <&> text"},
        {"tab\tlf\ncr\r", "tab\tlf\ncr\r"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {std::string("a\0b", 3), "a" + R + "b"},
        {"\x01\x1F", R + R},
        {"\xFF", R},
        {"\xC3", R},
        {"\xC0\xAF", R + R},                 // overlong
        {"\xED\xA0\x80", R + R + R},         // surrogate
        {"\xEF\xBF\xBE\xEF\xBF\xBF", R + R}, // U+FFFE, U+FFFF
    };
    for (const auto& k : cases) EXPECT_EQ(Xml_Safe_Text(k.in), k.out);
}
