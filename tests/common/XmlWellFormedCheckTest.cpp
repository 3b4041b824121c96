// Large texts are checked on a thread beside the DOM parse; the verdicts must not change.
#include "common/FileError.h"
#include "common/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

std::string Large_Document(const std::string& tail)
{
    std::string rows;
    while (rows.size() < 200 * 1024) rows += "<row a=\"1\" b=\"two\"/>\n";
    return "<r>\n" + rows + "</r>" + tail;
}

TEST(XmlWellFormedCheck, LargeTextsGetTheStrictVerdictWithPosition)
{
    XmlDocument doc;
    doc.Load_Text(Large_Document(""), "big.xml");
    EXPECT_STREQ(doc.Root().name(), "r");

    const std::string refused[] = {Large_Document("text after the root"), Large_Document("<x/>"),
                                   "<r>\n<row a=\"&\"/>" + Large_Document("").substr(3)};
    for (const std::string& text : refused) {
        XmlDocument other;
        other.Load_Text("<kept/>", "small.xml");
        try {
            other.Load_Text(text, "big.xml");
            ADD_FAILURE() << "accepted";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("big.xml\" is not valid XML: line"), std::string::npos)
                << e.what();
        }
        EXPECT_STREQ(other.Root().name(), "kept");  // a refused text leaves the document as it was
    }
}

TEST(XmlWellFormedCheck, WaitGivesTheVerdictAfterAnEarlyParse)
{
    std::string text = Large_Document("junk");
    XmlWellFormedCheck check(text, "big.xml");
    XmlDocument doc;
    doc.Load_Text_While_Checking(text, "big.xml", check);  // the lenient parse alone accepts it
    EXPECT_THROW(check.Wait(), FileError);
    EXPECT_THROW(check.Wait(), FileError);  // asking again gives the same verdict

    std::string good = Large_Document("");
    XmlWellFormedCheck fine(good, "good.xml");
    EXPECT_NO_THROW(fine.Wait());
}

}  // namespace
