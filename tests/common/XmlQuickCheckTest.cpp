// The quick check may only say "well-formed" where the strict reader agrees. Each case states the
// strict reader's verdict (checked here too, so the table cannot drift from the truth) and
// whether the quick check takes it.
#include "common/FileError.h"
#include "common/XmlDocument.h"
#include "common/XmlQuickCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Turns the strict reader's verdict into a bool. Only FileError counts as a refusal, so any other
// exception escapes and fails the test instead.
bool Strict_Accepts(const std::string& text)
{
    try {
        Check_Well_Formed(text, "t.xml");
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// Builds one empty element with count distinct attributes named n0 upward; for count 2 it gives <a
// n0='v' n1='v'/>. The 64 and 65 rows use it to sit on each side of the quick check's attribute
// limit.
std::string Tag_With_Attributes(int count)
{
    std::string tag = "<a";
    for (int i = 0; i < count; ++i) tag += " n" + std::to_string(i) + "='v'";
    return tag + "/>";
}

// One table row holds the text, the strict reader's verdict, and the answer the quick check must
// give.
struct Case {
    const char* what;
    std::string text;
    bool well_formed;
    bool quick;  // what Surely_Well_Formed must answer
};

void Check_Cases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // A row with quick true and well_formed false would claim the quick check may accept what
        // the strict reader refuses, so the table itself is stopped there. ASSERT returns from
        // Check_Cases, which leaves the later rows unchecked.
        ASSERT_TRUE(c.well_formed || !c.quick) << "bad table row: " << c.what;
        // Both verdicts are compared for every row, so a wrong well_formed column fails here
        // rather than silently excusing the quick check.
        EXPECT_EQ(Strict_Accepts(c.text), c.well_formed) << c.what;
        EXPECT_EQ(Surely_Well_Formed(c.text), c.quick) << c.what;
    }
}

// Every row is well-formed and answered yes by the quick check. The rows cover blanks, comments
// and instructions around the root, all five entities, character references at the edges of the
// range, CDATA, text beyond ASCII, punctuated names, 64 attributes and CR LF line ends.
TEST(XmlQuickCheck, TakesTheFormsItCovers)
{
    // In the CDATA row the first ]]> ends the section, so its content is <&]], and a second, empty
    // section follows.
    Check_Cases({
        {"empty element", "<a/>", true, true},
        {"byte order mark", "\xEF\xBB\xBF<a/>", true, true},
        {"white space around the root", " \r\n\t<a/> \n", true, true},
        {"comments and instructions around the root", "<!-- c --><?pi data?><a/><!--x--><?p?>", true, true},
        {"empty comment, comment of a lone dash", "<!----><!--->--><a><!----></a>", true, true},
        {"attributes, both quotes, spaced equals, all five entities",
         "<a b='1' c = \"2\"\n d\t=\t'x&amp;y&lt;&gt;&apos;&quot;' e='\"' f=\"'>\"/>", true, true},
        {"character references at the edges of the legal range",
         "<a>&#65;&#x10FFFF;&#x9;&#xD;&#xa;&#0000065;&#xD7FF;&#xE000;&#xFFFD;&#x10000;</a>", true, true},
        {"CDATA with brackets and markup", "<a><![CDATA[<&]]]]><![CDATA[]]></a>", true, true},
        {"brackets and > that end no CDATA", "<a>]] > ]> ]]&gt; ]</a>", true, true},
        {"text beyond ASCII, DEL, C1 controls, U+FFFD",
         "<a x='Bühne'>Bühne 日本 \xF0\x9F\x98\x80 \x7F \xC2\x80 \xEF\xBF\xBD</a>", true, true},
        {"names with colons, dots, dashes, digits", "<a:b c.d-e_1='1' :f='2'><_x/></a:b >", true, true},
        {"instruction targets that only start like xml", "<?xml-stylesheet href='a'?><?xmlx?><a/>", true, true},
        {"nested elements of the same name", "<a><a><a/></a><b>t</b></a>", true, true},
        {"64 attributes", Tag_With_Attributes(64), true, true},
        {"CR LF everywhere", "<a\r\nb='1'\r\n>\r\n<!--\r\n-->\r\n</a\r\n>\r\n", true, true},
    });
}

// Here the quick answer is false though the text is well-formed: false only means the quick check
// cannot vouch for the text, which then goes on to the strict reader.
TEST(XmlQuickCheck, LeavesWellFormedFormsItDoesNotCoverToTheStrictReader)
{
    // The UTF-16 row uses a std::string literal so its NUL bytes stay in the text; a plain char
    // pointer would end at the first one.
    Check_Cases({
        {"declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", true, false},
        {"document type", "<!DOCTYPE a><a/>", true, false},
        {"name beyond ASCII", "<ä/>", true, false},
        {"attribute name beyond ASCII", "<a é='1'/>", true, false},
        {"more than 64 attributes", Tag_With_Attributes(65), true, false},
        {"UTF-16 with byte order mark", "\xFF\xFE<\0a\0/\0>\0"s, true, false},
    });
}

TEST(XmlQuickCheck, RefusesWhatIsNotWellFormed)
{
    // Every row here is refused by both checks. The rows cover structure, names, attributes,
    // entities, character references, comments, instructions, CDATA, control characters and
    // malformed UTF-8.
    Check_Cases({
        {"nothing", "", false, false},
        {"white space only", " \n", false, false},
        {"comment only", "<!--c-->", false, false},
        {"unclosed", "<a>", false, false},
        {"end tag cut short", "<a></a", false, false},
        {"mismatched end tag", "<a></b>", false, false},
        {"end tag that is a prefix", "<ab></a>", false, false},
        {"second root", "<a/><b/>", false, false},
        {"text after the root", "<a/>text", false, false},
        {"text before the root", "text<a/>", false, false},
        {"CDATA outside the root", "<![CDATA[x]]><a/>", false, false},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF<a/>", false, false},
        {"repeated attribute", "<a b='1' b='2'/>", false, false},
        {"attributes without a blank between", "<a b='1'c='2'/>", false, false},
        {"unquoted value", "<a b=1/>", false, false},
        {"< in a value", "<a b='<'/>", false, false},
        {"value without its closing quote", "<a b='1/>", false, false},
        {"blank after <", "< a/>", false, false},
        {"blank between / and >", "<a/ >", false, false},
        {"names starting with a digit, dash or dot", "<1a/>", false, false},
        {"name starting with a dash", "<a -b='1'/>", false, false},
        {"name starting with a dot", "<a><.b/></a>", false, false},
        {"stray ampersand", "<a>&</a>", false, false},
        {"ampersand in a value", "<a b='x & y'/>", false, false},
        {"undeclared entity", "<a>&foo;</a>", false, false},
        {"entity without semicolon", "<a>&amp</a>", false, false},
        {"entity name in the wrong case", "<a>&AMP;</a>", false, false},
        {"empty decimal reference", "<a>&#;</a>", false, false},
        {"empty hexadecimal reference", "<a>&#x;</a>", false, false},
        {"capital X reference", "<a>&#X41;</a>", false, false},
        {"reference to NUL", "<a>&#0;</a>", false, false},
        {"reference to a control character", "<a b='&#x1F;'/>", false, false},
        {"reference to a surrogate", "<a>&#xD800;</a>", false, false},
        {"reference to U+FFFE", "<a>&#xFFFE;</a>", false, false},
        {"reference beyond U+10FFFF", "<a>&#x110000;</a>", false, false},
        {"reference that overflows 64 bits", "<a>&#99999999999999999999999;</a>", false, false},
        {"hex digit in a decimal reference", "<a>&#1a;</a>", false, false},
        {"]]> in text", "<a>x]]>y</a>", false, false},
        {"-- in a comment", "<a><!-- a -- b --></a>", false, false},
        {"comment ending in --->", "<a><!-- a ---></a>", false, false},
        {"comment of three dashes", "<!---><a/>", false, false},
        {"unclosed comment", "<a><!-- a </a>", false, false},
        {"declaration not at the start", "<a/><?xml version='1.0'?>", false, false},
        {"reserved target in capitals", "<?XML x?><a/>", false, false},
        {"reserved target in mixed case", "<a><?Xml?></a>", false, false},
        {"instruction without target", "<a><? x?></a>", false, false},
        {"target followed by no blank", "<a><?pi/x?></a>", false, false},
        {"unclosed instruction", "<a><?pi x</a>", false, false},
        {"unclosed CDATA", "<a><![CDATA[x]]</a>", false, false},
        {"markup declaration in content", "<a><!ELEMENT a ANY></a>", false, false},
        {"NUL in text", "<a>\0</a>"s, false, false},
        {"control character in text", "<a>\x01</a>", false, false},
        {"vertical tab in a value", "<a b='\x0B'/>", false, false},
        {"form feed in a comment", "<a><!--\x0C--></a>", false, false},
        {"control character in an instruction", "<a><?pi \x02?></a>", false, false},
        {"control character in CDATA", "<a><![CDATA[\x1F]]></a>", false, false},
        {"overlong NUL", "<a>\xC0\x80</a>", false, false},
        {"overlong slash", "<a>\xC1\xAF</a>", false, false},
        {"overlong three bytes", "<a>\xE0\x80\xAF</a>", false, false},
        {"overlong four bytes", "<a>\xF0\x80\x80\xAF</a>", false, false},
        {"encoded surrogate", "<a>\xED\xA0\x80</a>", false, false},
        {"encoded U+FFFE", "<a>\xEF\xBF\xBE</a>", false, false},
        {"encoded U+FFFF", "<a b='\xEF\xBF\xBF'/>", false, false},
        {"beyond U+10FFFF", "<a>\xF4\x90\x80\x80</a>", false, false},
        {"five-byte form", "<a>\xF8\x88\x80\x80\x80</a>", false, false},
        {"lone continuation byte", "<a>\x80</a>", false, false},
        {"sequence cut by the end of the value", "<a b='\xC3'/>", false, false},
        {"sequence cut by the end of the text", "<a/><!--\xE2\x82", false, false},
        {"byte FF", "<a>\xFF</a>", false, false},
    });
}

// The check reads only the bytes it is given: the same text cut short must not borrow its end.
TEST(XmlQuickCheck, StaysWithinTheGivenBytes)
{
    // The full text is 15 bytes: <a>x</a> takes 8 and the empty comment 7. Of the prefixes of
    // length 0 to 14, only the 8-byte one is a whole document; every longer prefix ends inside the
    // comment.
    const std::string text = "<a>x</a><!---->";
    // substr on a string_view leaves the original bytes right after the cut in memory, so a check
    // that read past n would see the rest of the comment and accept.
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_EQ(Surely_Well_Formed(std::string_view(text).substr(0, n)), n == 8) << n;
    // With all 15 bytes the comment closes and the text is accepted.
    EXPECT_TRUE(Surely_Well_Formed(text));
}

}  // namespace
