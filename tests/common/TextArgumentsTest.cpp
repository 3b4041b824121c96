#include "common/TextArguments.h"

#include <gtest/gtest.h>

TEST(TextArguments, FillsPlacesInAnyOrderAndLeavesTheRestAlone)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Cannot read \"%1\": %2", "Cannot read \"a.xml\": gone"},
        {"%2 before %1", "gone before a.xml"},
        {"%1 and %1 again", "a.xml and a.xml again"},
        {"100% sure", "100% sure"},        // no number after the mark
        {"ends with %", "ends with %"},    // nothing after the mark
        {"%0 and %3 and %9", "%0 and %3 and %9"},  // no such value
        {"%%1", "%a.xml"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill_In(c.text, {"a.xml", "gone"}), c.expected) << c.text;
}

TEST(TextArguments, AValueIsNeverReadAsAPlace)
{
    // A file name may hold "%2"; it must reach the message as it is, not be replaced in turn.
    EXPECT_EQ(Fill_In("File \"%1\": %2", {"100%2.xml", "cause"}), "File \"100%2.xml\": cause");
    EXPECT_EQ(Fill_In("%1", {"%1%1"}), "%1%1");
}
